// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstddef>

namespace portcalc::vcl {

// Decodes a JPEG file held in memory with libjpeg. Throws calc::Exception
// with libjpeg's message when the data is no readable JPEG.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace portcalc::vcl
