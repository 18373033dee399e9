#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace testsupport {

// A picture as a server sends it: PNG bytes.
QByteArray pngBytes(const QImage& image);
// A picture of one colour, as PNG bytes.
QByteArray pngBytes(QSize size, const QColor& color);

}  // namespace testsupport
