// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

// Expects the statement to throw the error class with exactly this message.
#define EXPECT_THROW_MSG(statement, ErrorClass, expectedMessage)                    \
    do {                                                                            \
        try {                                                                       \
            statement;                                                              \
            ADD_FAILURE() << "no " #ErrorClass " from " #statement;                 \
        } catch (const ErrorClass& thrown) {                                        \
            EXPECT_EQ(thrown.Message(), expectedMessage) << "from " #statement;     \
        }                                                                           \
    } while (false)
