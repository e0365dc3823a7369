#pragma once

#include <QImage>
#include <cstddef>

namespace vcl {

// Decodes a JPEG file held in memory with libjpeg. Throws portcalc::Exception
// with libjpeg's message when the data is no readable JPEG.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace vcl
