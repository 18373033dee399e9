// A row list read both ways from any bytes: both readings fail or succeed
// together, as checkReadable says, and every field asked of any row answers.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "exchange/answers.h"
#include "slowinput.h"

namespace {
using exchange::RowListAnswer;

std::optional<RowListAnswer> read(const QByteArray& text, RowListAnswer::Reading reading) {
    try {
        return RowListAnswer::parse(text, reading);
    } catch (const exchange::ReadFailure&) {
        return std::nullopt;
    }
}

void walk(const RowListAnswer& list) {
    const QStringList names = {QStringLiteral("id"), QStringLiteral("nome"), QStringLiteral("hora"),
                               QStringLiteral("a"), QString()};
    for (const QString& name : names) {
        const int count = list.count(name);
        if (count < 0 || (count > 0) != list.first(name).has_value())
            std::abort();
        // The rows at both ends and just past them; every row would make a
        // long list cost far more than its reading.
        const int last = list.rowCount();
        for (int row : {-1, 0, 1, last / 2, last - 1, last, last + 1}) {
            const std::optional<QString> value = list.field(row, name);
            try {
                if (list.text(row, name) != value.value_or(QString()))
                    std::abort();
            } catch (const exchange::ReadFailure&) {
                if (value)
                    std::abort();
            }
        }
    }
    (void)list.firstRowText();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool readable = exchange::checkReadable(text).readable;
    const auto byColumn = read(text, RowListAnswer::Reading::ByColumn);
    const auto rowWise = read(text, RowListAnswer::Reading::RowWise);
    if (byColumn.has_value() != readable || rowWise.has_value() != readable)
        std::abort();
    if (byColumn) {
        if (byColumn->rowCount() != rowWise->rowCount())
            std::abort();
        walk(*byColumn);
        walk(*rowWise);
    }
    return 0;
}
