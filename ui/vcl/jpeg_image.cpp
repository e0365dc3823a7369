// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "errors.h"

namespace portcalc::vcl {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return; it
// jumps back to the decoder, which then cleans up and throws from C++ code.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void Silent(j_common_ptr /*info*/) {}

// Kept free of C++ objects with destructors: longjmp skips them.
bool Decode(const unsigned char* data, std::size_t size, QImage* out, ErrorManager* errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = OnError;
    errors->base.output_message = Silent;
    if (setjmp(errors->jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size)
{
    QImage image;
    ErrorManager errors{};
    if (size == 0 || !Decode(data, size, &image, &errors)) {
        throw calc::Exception(std::string("Logo: ") + (size == 0 ? "no picture data" : errors.message));
    }
    return image;
}

}  // namespace portcalc::vcl
