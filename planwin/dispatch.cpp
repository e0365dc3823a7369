#include "dispatch.h"

#include <QCoreApplication>
#include <exception>
#include <new>

namespace portcalc::planwin {

void Dispatch(const std::function<void()>& handler, const std::function<void(const QString& text)>& show)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("Dispatch", text); };
    try {
        handler();
    } catch (const std::bad_alloc&) {
        show(tr("Not enough memory to finish the step."));
    } catch (const std::exception& e) {
        show(tr("The step could not be finished: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        show(tr("The step could not be finished."));
    }
}

}  // namespace portcalc::planwin
