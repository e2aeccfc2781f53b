/*
 * Holds a statement's named parameters and turns their values into the types that get bound.
 * Lookups by index or name hand out pointers to objects the list owns, and rebuild or assign
 * replaces those objects, so pointers obtained earlier must not be used after either call.
 */
#include "platform/db/Params.h"

#include "platform/Errors.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace talix::db {

// Converts the stored value to the declared type.
QVariant Param::boundValue() const
{
    // A NULL keeps its declared type: a server must know what TRUNC(:d) takes.
    if (m_value.isNull()) {
        switch (m_type) {
        case FieldType::Integer:
            return QVariant(QMetaType::fromType<qlonglong>());
        case FieldType::Float:
            return QVariant(QMetaType::fromType<double>());
        case FieldType::DateTime:
            return QVariant(QMetaType::fromType<QDateTime>());
        default:
            return {};
        }
    }
    switch (m_type) {
    case FieldType::Integer:
        // A double stays a double even in an Integer parameter, so 2.5 does not lose its fraction.
        return m_value.typeId() == QMetaType::Double ? m_value : QVariant(m_value.toLongLong());
    case FieldType::Float:
        return QVariant(m_value.toDouble());
    case FieldType::DateTime:
        // A bare date is bound as the start of that day, since the declared type carries a time.
        return m_value.typeId() == QMetaType::QDate ? QVariant(m_value.toDate().startOfDay())
                                                     : QVariant(m_value.toDateTime());
    case FieldType::String:
    case FieldType::Memo:
        return QVariant(m_value.toString());
    case FieldType::Boolean:
        return QVariant(m_value.toBool());
    default:
        return m_value;
    }
}

// Throws for a negative or too large index; the check must come before the cast, which would turn
// -1 into a huge number.
const Param *Params::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw Error(u"Índice de parâmetro fora dos limites (%1)"_s.arg(index));
    return m_items[static_cast<size_t>(index)].get();
}

Param *Params::Items(int index)
{
    // as_const selects the const overload; without it this would call itself forever. The
    // const_cast is valid because this object is not const. The other non-const lookups do the
    // same.
    return const_cast<Param *>(std::as_const(*this).Items(index));
}

// Ignores case and returns the first match, or nullptr when there is none; ParamByName throws
// instead.
const Param *Params::FindParam(const QString &name) const
{
    for (const auto &p : m_items)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param *Params::FindParam(const QString &name)
{
    return const_cast<Param *>(std::as_const(*this).FindParam(name));
}

const Param *Params::ParamByName(const QString &name) const
{
    if (const Param *p = FindParam(name))
        return p;
    throw Error(u"Parâmetro '"_s + name + u"' não encontrado"_s);
}

Param *Params::ParamByName(const QString &name)
{
    return const_cast<Param *>(std::as_const(*this).ParamByName(name));
}

// Makes the list follow a new set of names in their order. A name that was there before, in
// whatever case, keeps its type and value; names not listed are dropped.
void Params::rebuild(const QStringList &names)
{
    std::vector<std::unique_ptr<Param>> items;
    items.reserve(static_cast<size_t>(names.size()));
    for (const QString &name : names) {
        auto param = std::make_unique<Param>(name);
        if (const Param *old = FindParam(name)) {
            param->SetDataType(old->DataType());
            param->SetValue(old->Value());
        }
        items.push_back(std::move(param));
    }
    // Replaced only now, because FindParam reads the old list during the loop.
    m_items = std::move(items);
}

// Makes separate Param objects, so later changes to one list do not show in the other.
void Params::assign(const Params &other)
{
    m_items.clear();
    for (const auto &p : other.m_items) {
        auto copy = std::make_unique<Param>(p->Name());
        copy->SetDataType(p->DataType());
        copy->SetValue(p->Value());
        m_items.push_back(std::move(copy));
    }
}

} // namespace talix::db
