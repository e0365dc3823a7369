#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "startup.h"
#include "math_error.h"
#include "number_text.h"
#include "vcl/application.h"
#include "vcl/message_box.h"

// Records every message box instead of showing it.
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
        : previous_(vcl::SetMessageBoxSink([this](const vcl::MessageBoxRequest& r) {
              boxes.push_back(r);
              return vcl::IDOK;
          }))
    {
    }
    ~MessageBoxRecorder() { vcl::SetMessageBoxSink(std::move(previous_)); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<vcl::MessageBoxRequest> boxes;

private:
    vcl::MessageBoxSink previous_;
};

// A fresh application object and main window for every test, with a fixed
// separator so no test depends on the machine's regional settings.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application = std::make_unique<vcl::TApplication>("/opt/tools/PORTCALC.EXE", [this] { return separator; });
        previousMathDisplay = portcalc::SetMathErrorDisplay({});
        portcalc::app::ShowMathErrorsInBoxes(application->ExeName());
        application->CreateForm(form);
        form->Show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        portcalc::SetMathErrorDisplay(std::move(previousMathDisplay));
        application.reset();
        Form1 = nullptr;
    }

    // Types texts into the four fields as a user would, then clicks "Berechnen".
    void Calculate(const std::string& hub, const std::string& pleul, const std::string& steuer,
                   const std::string& squish)
    {
        form->edtHub->SetText(hub);
        form->edtPleul->SetText(pleul);
        form->edtSteuer->SetText(steuer);
        form->edtSquish->SetText(squish);
        Click("btnBerechnen");
    }

    // A real click on a button or a trigger of a menu item, found by object name.
    void Click(const char* objectName);

    QWidget* Find(const char* objectName) const;

    portcalc::DecimalSeparator separator = U',';
    MessageBoxRecorder recorder;
    std::unique_ptr<vcl::TApplication> application;
    TForm1* form = nullptr;
    portcalc::MathErrorDisplay previousMathDisplay;
};
