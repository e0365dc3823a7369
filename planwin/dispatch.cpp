// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatch.h"

#include <QCoreApplication>
#include <exception>
#include <new>

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Dispatch)
};

}  // namespace

void Dispatch(const std::function<void()>& handler, const std::function<void(const QString& text)>& show)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        show(Texts::tr("Not enough memory to finish the step."));
    } catch (const std::exception& e) {
        show(Texts::tr("The step could not be finished: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        show(Texts::tr("The step could not be finished."));
    }
}

}  // namespace portcalc::planwin
