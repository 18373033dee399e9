#include "exchange/answers.h"

#include <QXmlStreamReader>

#include <type_traits>

namespace exchange {

// Answers are handed on by value from the reading to the handler's state.
static_assert(std::is_nothrow_move_constructible_v<RecordAnswer>);
static_assert(std::is_nothrow_move_constructible_v<RowListAnswer>);

ReadFailure::ReadFailure(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description) {}

namespace {

QString describe(const QXmlStreamReader& reader) {
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

// True when the text holds no element at all and nothing but what may stand
// outside one (a declaration, comments, whitespace) or plain text: such an
// answer is readable and empty.
bool holdsNoElement(const QByteArray& text) {
    if (!text.contains('<')) {
        return true;
    }
    // The reader reports a missing root as a premature end; what it read may
    // still be broken markup ("<a"). Giving it a root tells the two apart.
    QXmlStreamReader probe(text + QByteArrayLiteral("<x/>"));
    while (!probe.atEnd()) {
        probe.readNext();
    }
    return !probe.hasError();
}

// One linear pass over the answer. onRow(name) runs at every child of the
// root, onField(name, text) at every child of such a child with its whole
// text (the text of elements below it included). Throws ReadFailure when the
// answer is not readable.
template <typename OnRow, typename OnField>
void scan(const QByteArray& text, OnRow onRow, OnField onField) {
    QXmlStreamReader reader(text);
    int depth = 0;
    bool sawElement = false;
    QString fieldText;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                sawElement = true;
                if (depth == 2) {
                    onRow(reader.name());
                } else if (depth == 3) {
                    fieldText.clear();
                }
                break;
            case QXmlStreamReader::Characters:
                if (depth >= 3) {
                    if (fieldText.isEmpty()) {
                        fieldText = reader.text().toString();
                    } else {
                        fieldText += reader.text();
                    }
                }
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 3) {
                    onField(reader.name(), fieldText);
                }
                --depth;
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) {
        if (!sawElement && holdsNoElement(text)) {
            return;
        }
        throw ReadFailure(describe(reader));
    }
}

}  // namespace

RecordAnswer RecordAnswer::parse(const QByteArray& text) {
    RecordAnswer answer;
    // Only the first `data` directly under the root holds the fields.
    bool inData = false;
    bool sawData = false;
    scan(
        text,
        [&](QStringView row) {
            inData = !sawData && row == u"data";
            sawData = sawData || inData;
        },
        [&](QStringView name, const QString& value) {
            if (inData) {
                const QString key = name.toString();
                if (!answer.fields_.contains(key)) {
                    answer.fields_.insert(key, value);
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
    scan(
        text,
        [&](QStringView) {
            ++answer.rowCount_;
            position = 0;
            if (rowWise) {
                answer.rows_.append(QHash<QString, QString>());
            }
        },
        [&](QStringView name, const QString& value) {
            int column = -1;
            if (position < columnAt.size() && answer.names_[columnAt[position]] == name) {
                column = columnAt[position];
            } else {
                const QString key = name.toString();
                column = answer.index_.value(key, -1);
                if (column < 0) {
                    column = int(answer.names_.size());
                    answer.index_.insert(key, column);
                    answer.names_.append(key);
                    answer.columns_.push_back({});
                }
                if (position < columnAt.size()) {
                    columnAt[position] = column;
                } else {
                    columnAt.push_back(column);
                }
            }
            ++position;
            answer.columns_[column].append(value);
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
    try {
        scan(
            text, [](QStringView) {}, [](QStringView, const QString&) {});
    } catch (const ReadFailure& failure) {
        return {false, failure.description()};
    }
    return {};
}

}  // namespace exchange
