/*
 * Checks every read and write of the box table against First..Last, throwing ReportError
 * OutOfRange with the box number before the array is touched.
 */
#include "boxvaluearray.h"

#include "reporterror.h"

namespace {

void check(int box)
{
    if (box < BoxValueArray::First || box > BoxValueArray::Last)
        throw ReportError::of(ReportError::OutOfRange, QStringLiteral("casilla %1").arg(box));
}

} // namespace

const QString &BoxValueArray::operator()(int box) const
{
    check(box);
    return m_values[size_t(box)];
}

void BoxValueArray::set(int box, const QString &value)
{
    check(box);
    m_values[size_t(box)] = value;
}
