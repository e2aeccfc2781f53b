// The language dispatcher: Portuguese is the source language of every text;
// Spanish and English come from translation catalogues compiled into the
// libraries (":/i18n/<catalogue>_es.qm", "..._en.qm"). Switching installs or
// removes the translators, and Qt sends every open window a LanguageChange,
// which the forms answer by setting their texts again (onLanguageChange).
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTranslator;
class QWidget;

namespace talix::ui {

class Translator final : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    // catalogues: the names of the compiled catalogues ("platform_ui", ...).
    explicit Translator(QStringList catalogues = {QStringLiteral("platform_ui")}, QObject *parent = nullptr);
    ~Translator() override;

    int ActiveLanguage() const { return m_language; }
    // 1 Portuguese, 2 Spanish, 3 English; any other number means Portuguese.
    // Throws talix::Error when a catalogue of the language is missing.
    void SetActiveLanguage(int language);

    static QString languageSuffix(int language);  // "pt", "es", "en"

private:
    void install();
    void uninstall();

    QStringList m_catalogues;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    int m_language = Portuguese;
};

// Runs retranslate now and again whenever the widget gets a LanguageChange.
void onLanguageChange(QWidget &widget, std::function<void()> retranslate);

} // namespace talix::ui
