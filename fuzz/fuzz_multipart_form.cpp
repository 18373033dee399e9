// The stand-in's reading of an upload: the input's first line is the content
// type, the rest the body.
#include <cstdint>

#include "multipartform.h"
#include "slowinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    MultipartForm form;
    if (form.parse(contentType, body)) {
        qsizetype total = 0;
        for (const MultipartForm::Part& part : form.parts())
            total += part.data.size() + part.name.size() + part.fileName.size();
        if (total > body.size() * 2 + 16)
            __builtin_trap();
        (void)form.firstFile();
    }
    return 0;
}
