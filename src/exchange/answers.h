#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace exchange {

// Thrown while a completion handler reads its answer: the answer is not
// readable, or a row or field the handler needs is not there. The
// exchange's guard catches it and ends the handler at that point.
class ReadFailure : public std::runtime_error {
public:
    explicit ReadFailure(const QString& description);
    QString description() const { return description_; }

private:
    QString description_;
};

// The parsed answer's readability. An empty answer, or text without any
// element, is readable and holds nothing. Otherwise an answer is readable
// when pugixml parses it and it holds one root with nothing but white
// space, comments and processing instructions beside it, no internal DTD
// subset and no NUL.
struct ParseResult {
    bool readable = true;
    QString error;  // the reason, then "(line L, column C)"
};

// Fields are the children of the element `data` directly under the root
// (the first such `data`), each read as its whole text; nothing deeper or
// shallower is a field. A field that is not there reads as the empty text.
class RecordAnswer {
public:
    // Throws ReadFailure when the text is not readable.
    static RecordAnswer parse(const QByteArray& text);

    QString field(const QString& name) const;
    bool has(const QString& name) const;
    // ServerVerdict: the text of `saida`.
    QString verdict() const { return field(QStringLiteral("saida")); }

private:
    QHash<QString, QString> fields_;
};

// Each child of the root is one row. Field x of row i is the i-th element x
// among the children of all rows together, in document order (the column
// rule); absent when there are fewer. `rowWise` reads field x of row i as the
// child x of the i-th row instead.
class RowListAnswer {
public:
    enum class Reading { ByColumn, RowWise };
    // Throws ReadFailure when the text is not readable.
    static RowListAnswer parse(const QByteArray& text, Reading reading = Reading::ByColumn);

    int rowCount() const { return rowCount_; }
    std::optional<QString> field(int row, const QString& name) const;
    // The field as text; throws ReadFailure when it is absent.
    QString text(int row, const QString& name) const;
    // The first element x of any row (field x of row 0 by column).
    std::optional<QString> first(const QString& name) const;
    // How many elements x the rows hold together (by column).
    int count(const QString& name) const;
    // The whole text of the root's first child, whatever its name; absent
    // when the root has none.
    const std::optional<QString>& firstRowText() const { return firstRowText_; }

private:
    const QStringList* column(const QString& name) const;

    Reading reading_ = Reading::ByColumn;
    int rowCount_ = 0;
    std::optional<QString> firstRowText_;
    // The column index, built once while reading: name -> its texts in
    // document order.
    QHash<QString, int> index_;
    QStringList names_;
    std::vector<QStringList> columns_;
    QList<QHash<QString, QString>> rows_;  // row-wise only
};

// Checks readability without building anything.
ParseResult checkReadable(const QByteArray& text);

}  // namespace exchange
