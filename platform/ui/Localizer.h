// The grid toolkit's localizer: the toolkit's own texts (calendar, grid,
// editors) can be replaced by those of an INI file holding one section per
// language, in file order, each with "resource name = text" lines.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace talix::ui {

class Localizer final {
public:
    // Reads the file; false (and nothing loaded) when it cannot be read.
    bool LoadFromFile(const QString &path);
    void Clear();
    QStringList Languages() const { return m_languages; }
    int LanguageIndex() const { return m_index; }
    void SetLanguageIndex(int index) { m_index = index; }
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    // The text of a resource: the chosen language's when active and the file
    // has it, otherwise the toolkit's own.
    QString text(const QString &resource, const QString &own) const;

private:
    QStringList m_languages;
    std::vector<QHash<QString, QString>> m_texts;
    int m_index = 0;
    bool m_active = false;
};

// The one localizer of the process (the toolkit's cxLocalizer).
Localizer &localizer();

} // namespace talix::ui
