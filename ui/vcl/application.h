#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component.h"
#include "errors.h"
#include "form.h"
#include "number_text.h"

namespace vcl {

// The title rule: the executable's file name cut at its first '.', every
// character after the first in lower case ("PORTCALC.EXE" gives "Portcalc").
std::string ApplicationTitleFromPath(const std::string& executablePath);

// The file name of the executable as the system has it, extension included.
std::string ExecutableFileName(const std::string& executablePath);

// The application object: title, forms, message loop, message boxes and the
// exception display. Qt's QApplication must exist before it.
class TApplication : public QObject {
public:
    using SeparatorReader = std::function<portcalc::DecimalSeparator()>;

    TApplication(const std::string& executablePath, SeparatorReader readRegionalSeparator);
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    const std::string& ExeName() const { return exeName_; }

    // The decimal separator of the regional settings, as last read.
    portcalc::DecimalSeparator DecimalSeparator() const { return separator_; }
    void ReadRegionalSettings() { separator_ = readSeparator_(); }

    // Creates a form; the first one created is the main window.
    template <typename F>
    void CreateForm(F*& reference)
    {
        auto form = std::make_unique<F>();
        reference = form.get();
        if (mainForm_ == nullptr) {
            mainForm_ = form.get();
        }
        forms_.push_back(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until it closes.
    void Run();
    void Terminate();

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    // Shows an error object's message with the closing-period rule.
    void ShowException(const portcalc::Exception& error);
    // Shows whatever was thrown: error objects as they are, anything else as
    // an error with an empty message.
    void HandleException(std::exception_ptr thrown) noexcept;

    // Runs a piece of work so that nothing it throws leaves.
    void Guarded(const std::function<void()>& work) noexcept;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string title_;
    std::string exeName_;
    SeparatorReader readSeparator_;
    portcalc::DecimalSeparator separator_ = U'.';
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The one dispatch point of every bound event: no exception crosses Qt's
// event loop; errors go to the application's exception display.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender) noexcept;

}  // namespace vcl
