// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "open_display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "start_failure.h"

namespace portcalc::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString message;
    std::string category;  // the context only points at it
};

std::vector<HeldMessage>* heldMessages = nullptr;
const char* programName = "";

// Qt aborts when it cannot start its window system, after several lines of
// its own; pass on its diagnostic lines, then say in one line what failed.
void ExplainFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages->push_back({type, message, context.category != nullptr ? context.category : ""});
        return;
    }
    std::vector<QtLogLine> logged;
    for (const HeldMessage& held : *heldMessages) {
        logged.push_back({held.category, held.message.toStdString()});
        std::fprintf(stderr, "%s: %s\n", held.category.c_str(), qPrintable(held.message));
    }
    std::fprintf(stderr, "%s\n", ExplainStartFailure(programName, logged, message.toStdString()).c_str());
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* program)
{
    std::vector<HeldMessage> held;
    heldMessages = &held;
    programName = program;
    const QtMessageHandler previousHandler = qInstallMessageHandler(ExplainFailedStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    // The display opened: what Qt had to say is worth passing on after all.
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.message);
    }
    return application;
}

}  // namespace portcalc::app
