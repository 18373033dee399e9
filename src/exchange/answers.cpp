#include "exchange/answers.h"

#include "exchange/xmlscanner.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace exchange {

// Answers are handed on by value from the reading to the handler's state.
static_assert(std::is_nothrow_move_constructible_v<RecordAnswer>);
static_assert(std::is_nothrow_move_constructible_v<RowListAnswer>);

ReadFailure::ReadFailure(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description) {}

namespace {

// One linear pass over the answer. onRow(name) runs at every child of the
// root, onField(name, text) at every child of such a child with its whole
// text (the text of elements below it included); names and texts are UTF-8
// views valid during the call. Throws ReadFailure when the answer is not
// readable. A text without any "<" holds no element and is readable.
template <typename OnRow, typename OnField>
void scan(const QByteArray& text, OnRow onRow, OnField onField) {
    if (!text.contains('<')) {
        return;
    }
    XmlScanner scanner(text);
    for (;;) {
        switch (scanner.next()) {
            case XmlScanner::Event::StartElement:
                if (scanner.depth() == 2) {
                    onRow(scanner.name());
                } else if (scanner.depth() == 3) {
                    const QByteArrayView name = scanner.name();
                    const QByteArrayView value = scanner.readElementText();
                    if (scanner.hasError()) {
                        throw ReadFailure(scanner.errorString());
                    }
                    onField(name, value);
                }
                break;
            case XmlScanner::Event::End:
                return;
            case XmlScanner::Event::Error:
                throw ReadFailure(scanner.errorString());
            case XmlScanner::Event::Text:
            case XmlScanner::Event::EndElement:
                break;
        }
    }
}

// Answers repeat a few short values ("True", "False", "S", "N") thousands of
// times: those share one string each instead of one allocation per field.
class ShortTexts {
public:
    QString get(QByteArrayView utf8) {
        if (utf8.isEmpty()) {
            return QString();
        }
        if (utf8.size() > kLongest) {
            return XmlScanner::toString(utf8);
        }
        const auto first = static_cast<unsigned char>(utf8.front());
        const auto last = static_cast<unsigned char>(utf8.back());
        Slot& slot = slots_[(std::size_t(utf8.size()) * 31 + first * 7 + last) % slots_.size()];
        if (slot.size != utf8.size() || QByteArrayView(slot.bytes.data(), slot.size) != utf8) {
            slot.size = utf8.size();
            std::copy(utf8.begin(), utf8.end(), slot.bytes.begin());
            slot.text = XmlScanner::toString(utf8);
        }
        return slot.text;
    }

private:
    static constexpr qsizetype kLongest = 15;
    struct Slot {
        qsizetype size = -1;
        std::array<char, kLongest> bytes{};
        QString text;
    };
    std::array<Slot, 61> slots_;
};

}  // namespace

RecordAnswer RecordAnswer::parse(const QByteArray& text) {
    RecordAnswer answer;
    // Only the first `data` directly under the root holds the fields.
    bool inData = false;
    bool sawData = false;
    scan(
        text,
        [&](QByteArrayView row) {
            inData = !sawData && row == "data";
            sawData = sawData || inData;
        },
        [&](QByteArrayView name, QByteArrayView value) {
            if (inData) {
                const QString key = XmlScanner::toString(name);
                if (!answer.fields_.contains(key)) {
                    answer.fields_.insert(key, XmlScanner::toString(value));
                }
            }
        });
    return answer;
}

QString RecordAnswer::field(const QString& name) const {
    return fields_.value(name);
}

bool RecordAnswer::has(const QString& name) const {
    return fields_.contains(name);
}

RowListAnswer RowListAnswer::parse(const QByteArray& text, Reading reading) {
    RowListAnswer answer;
    answer.reading_ = reading;
    const bool rowWise = reading == Reading::RowWise;
    // Rows of one answer carry their fields in the same order, so the column
    // of the k-th child of the previous row is the likely one for the k-th
    // child of this row: that spares a string and a lookup per field.
    std::vector<int> columnAt;
    std::size_t position = 0;
    // Each column's name as the answer spells it, to match the next rows'
    // names without making a string.
    std::vector<QByteArrayView> spelling;
    ShortTexts shortTexts;
    scan(
        text,
        [&](QByteArrayView) {
            ++answer.rowCount_;
            position = 0;
            if (rowWise) {
                answer.rows_.append(QHash<QString, QString>());
            }
        },
        [&](QByteArrayView name, QByteArrayView bytes) {
            int column = -1;
            if (position < columnAt.size() && spelling[std::size_t(columnAt[position])] == name) {
                column = columnAt[position];
            } else {
                const QString key = XmlScanner::toString(name);
                column = answer.index_.value(key, -1);
                if (column < 0) {
                    column = int(answer.names_.size());
                    answer.index_.insert(key, column);
                    answer.names_.append(key);
                    answer.columns_.push_back({});
                    spelling.push_back(name);
                }
                if (position < columnAt.size()) {
                    columnAt[position] = column;
                } else {
                    columnAt.push_back(column);
                }
            }
            ++position;
            const QString value = shortTexts.get(bytes);
            answer.columns_[std::size_t(column)].append(value);
            if (rowWise) {
                QHash<QString, QString>& row = answer.rows_.last();
                const QString& key = answer.names_[column];
                if (!row.contains(key)) {
                    row.insert(key, value);
                }
            }
        });
    return answer;
}

const QStringList* RowListAnswer::column(const QString& name) const {
    const auto it = index_.constFind(name);
    return it == index_.constEnd() ? nullptr : &columns_[*it];
}

std::optional<QString> RowListAnswer::field(int row, const QString& name) const {
    if (row < 0 || row >= rowCount_) {
        return std::nullopt;
    }
    if (reading_ == Reading::RowWise) {
        const auto& fields = rows_[row];
        const auto it = fields.constFind(name);
        if (it == fields.constEnd()) {
            return std::nullopt;
        }
        return *it;
    }
    const QStringList* values = column(name);
    if (values == nullptr || row >= values->size()) {
        return std::nullopt;
    }
    return values->at(row);
}

QString RowListAnswer::text(int row, const QString& name) const {
    std::optional<QString> value = field(row, name);
    if (!value) {
        throw ReadFailure(QStringLiteral("Element '%1' missing in row %2.").arg(name).arg(row));
    }
    return *std::move(value);
}

std::optional<QString> RowListAnswer::first(const QString& name) const {
    const QStringList* values = column(name);
    if (values == nullptr || values->isEmpty()) {
        return std::nullopt;
    }
    return values->first();
}

int RowListAnswer::count(const QString& name) const {
    const QStringList* values = column(name);
    return values == nullptr ? 0 : int(values->size());
}

ParseResult checkReadable(const QByteArray& text) {
    if (!text.contains('<')) {
        return {};
    }
    XmlScanner scanner(text);
    for (;;) {
        switch (scanner.next()) {
            case XmlScanner::Event::End:
                return {};
            case XmlScanner::Event::Error:
                return {false, scanner.errorString()};
            default:
                break;
        }
    }
}

}  // namespace exchange
