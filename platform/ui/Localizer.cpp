#include "platform/ui/Localizer.h"

#include <QFile>
#include <QStringDecoder>

namespace talix::ui {

namespace {

QString decode(const QByteArray &bytes)
{
    // Files written on the desktop are often in the Windows code page.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? windows(bytes) : QString::fromLatin1(bytes);
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

bool Localizer::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Clear();
    const QString text = decode(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_languages << line.mid(1, line.size() - 2).trimmed().toString();
            m_texts.emplace_back();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !m_texts.empty())
            m_texts.back().insert(line.left(equals).trimmed().toString(), unquoted(line.mid(equals + 1).toString()));
    }
    return true;
}

void Localizer::Clear()
{
    m_languages.clear();
    m_texts.clear();
    m_index = 0;
    m_active = false;
}

QString Localizer::text(const QString &resource, const QString &own) const
{
    if (!m_active || m_index < 0 || m_index >= static_cast<int>(m_texts.size()))
        return own;
    return m_texts[static_cast<size_t>(m_index)].value(resource, own);
}

Localizer &localizer()
{
    static Localizer instance;
    return instance;
}

} // namespace talix::ui
