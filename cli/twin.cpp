#include "twin.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <ostream>

#include "calculate.h"
#include "errors.h"
#include "math_error.h"
#include "scoped_hook.h"
#include "terminal_text.h"

namespace portcalc::cli {
namespace {

constexpr const char* kUsageText =
    R"(Usage: portcalc-cli --stroke TEXT --rod TEXT (--timing TEXT | --edge TEXT)
                    [--squish TEXT] [--english] [--decimal SEP]

Converts a port timing into the height of the port's upper edge below TDC
(--timing, degrees to mm), or that height back into the timing (--edge, mm to
degrees), from the stroke and the con-rod length in mm.

  --stroke TEXT   stroke in mm
  --rod TEXT      con-rod length in mm, centre to centre
  --timing TEXT   port timing in degrees of crank angle
  --edge TEXT     distance of the port's upper edge below TDC in mm
  --squish TEXT   include this squish clearance in mm (an empty TEXT is a
                  missing entry, as in the window)
  --english       English warning; with --edge and --squish the values are
                  scaled by 1/0.3937 first, as the English window does
  --decimal SEP   decimal separator of the texts and the result; by default
                  that of the regional settings (LC_ALL, LC_NUMERIC, LANG)
  --help          show this text

Each TEXT is read exactly as the window reads an entry field: blanks around the
number, a sign, digits with the decimal separator, an exponent (1,5E2); no
thousands separator.

Output: the result on stdout, as the window shows it. On stderr: math error
reports, the warning for a missing entry, or the error message; control
characters of typed text are shown escaped (\x1b, \u202e).
)";

std::string Usage()
{
    std::string text = kUsageText;
    text += "\nExit status:\n";
    for (const ExitStatusMeaning& s : kExitStatuses) {
        text += "  " + std::to_string(Code(s.status)) + "  " + s.meaning + "\n";
    }
    return text;
}

struct Options {
    std::map<std::string, std::string> texts;  // by option name
    bool english = false;
    std::optional<std::string> decimal;
    bool help = false;
};

class UsageError {
public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

Options ParseArguments(const std::vector<std::string>& args)
{
    static const std::array<std::string, 6> kTextOptions = {"--stroke", "--rod",    "--timing",
                                                            "--edge",   "--squish", "--decimal"};
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--english") {
            if (value) {
                throw UsageError("--english takes no value");
            }
            options.english = true;
            continue;
        }
        if (std::find(kTextOptions.begin(), kTextOptions.end(), name) == kTextOptions.end()) {
            throw UsageError("unknown argument '" + args[i] + "'");
        }
        if (!value) {
            // The next argument is the value even when it starts with '-': "-40" is a timing.
            if (i + 1 >= args.size()) {
                throw UsageError(name + " needs a value");
            }
            value = args[++i];
        }
        if (name == "--decimal") {
            if (options.decimal) {
                throw UsageError("--decimal given twice");
            }
            options.decimal = *value;
        } else if (!options.texts.emplace(name, *value).second) {
            throw UsageError(name + " given twice");
        }
    }
    return options;
}

// One UTF-8 character that is a character at all and cannot be mistaken for
// part of a number.
calc::DecimalSeparator ParseSeparator(const std::string& text)
{
    if (text.empty()) {
        throw UsageError("--decimal needs one character");
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != length) {
        throw UsageError("--decimal needs exactly one character, not '" + text + "'");
    }
    auto c = static_cast<char32_t>(length == 1 ? lead : lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        const auto cont = static_cast<unsigned char>(text[i]);
        if ((cont & 0xC0) != 0x80) {
            throw UsageError("--decimal is not valid UTF-8");
        }
        c = (c << 6) | (cont & 0x3F);
    }
    if (c > 0x10FFFF) {
        throw UsageError("--decimal is beyond the last Unicode character U+10FFFF");
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
        throw UsageError("--decimal is a UTF-16 surrogate, which is no character");
    }
    if (text != calc::SeparatorText(c)) {
        throw UsageError("--decimal is not valid UTF-8");
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        throw UsageError("--decimal cannot be a control character");
    }
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ') {
        throw UsageError("--decimal cannot be a digit, a sign, a blank or an exponent letter");
    }
    return c;
}

class TwinView : public calc::CalculationView {
public:
    explicit TwinView(std::array<std::string, 4> entries, bool squishIncluded)
        : entries_(std::move(entries)), squishIncluded_(squishIncluded)
    {
    }
    std::string EntryText(calc::EntryField f) const override { return entries_[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { entries_[static_cast<std::size_t>(calc::EntryField::Squish)].clear(); }
    bool SquishIncluded() const override { return squishIncluded_; }
    bool SquishExcluded() const override { return !squishIncluded_; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const calc::Warning& w) override { warning = w; }

    std::optional<std::string> result;
    std::optional<calc::Warning> warning;

private:
    std::array<std::string, 4> entries_;
    bool squishIncluded_;
};

// Only our own number text goes to out; every line on err passes through
// TerminalSafe, since it may quote what was typed.
ExitStatus Run(const std::vector<std::string>& args, calc::DecimalSeparator regionalSeparator, std::ostream& out,
               std::ostream& err)
{
    Options options;
    calc::DecimalSeparator separator = regionalSeparator;
    try {
        options = ParseArguments(args);
        if (options.help) {
            out << Usage();
            return ExitStatus::Result;
        }
        const bool timing = options.texts.contains("--timing");
        const bool edge = options.texts.contains("--edge");
        if (!options.texts.contains("--stroke") || !options.texts.contains("--rod") || timing == edge) {
            throw UsageError("give --stroke, --rod and one of --timing or --edge");
        }
        if (options.decimal) {
            separator = ParseSeparator(*options.decimal);
        }
    } catch (const UsageError& e) {
        err << "portcalc-cli: " << TerminalSafe(e.Message()) << "\n\n" << Usage();
        return ExitStatus::Usage;
    }

    const bool edge = options.texts.contains("--edge");
    const bool squishIncluded = options.texts.contains("--squish");
    TwinView view({options.texts["--stroke"], options.texts["--rod"],
                   options.texts[edge ? "--edge" : "--timing"],
                   squishIncluded ? options.texts["--squish"] : std::string()},
                  squishIncluded);
    const calc::WindowState state{options.english ? calc::Language::English : calc::Language::German,
                                  edge ? calc::Direction::MmToDegrees : calc::Direction::DegreesToMm};

    int reports = 0;
    const calc::ScopedHook<calc::MathErrorDisplay> reportsToStream(
        &calc::SetMathErrorDisplay, [&](const std::string& text) {
            err << TerminalSafe(text) << '\n';
            ++reports;
        });
    try {
        calc::RunCalculation(view, state, separator);
    } catch (const calc::Exception& e) {
        err << TerminalSafe(calc::ExceptionDisplayText(e.Message())) << '\n';
        return ExitStatus::Error;
    }
    if (view.warning) {
        err << TerminalSafe(view.warning->text) << '\n';
        return ExitStatus::MissingEntry;
    }
    out << view.result.value_or("") << '\n';
    return reports > 0 ? ExitStatus::MathReport : ExitStatus::Result;
}

// What was written must have arrived: a full disk, a closed stream or a
// reader that has gone turn the status into OutputLost.
ExitStatus CheckWritten(ExitStatus status, std::ostream& out, std::ostream& err)
{
    errno = 0;
    if (!out.flush()) {
        const int error = errno;
        err << "portcalc-cli: the output could not be written"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
        err.flush();
        return ExitStatus::OutputLost;
    }
    if (!err.flush()) {
        return ExitStatus::OutputLost;
    }
    return status;
}

}  // namespace

ExitStatus RunTwin(const std::vector<std::string>& args, calc::DecimalSeparator regionalSeparator,
                   std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitStatus::Result;
    try {
        status = Run(args, regionalSeparator, out, err);
    } catch (const std::bad_alloc&) {
        err << "portcalc-cli: out of memory\n";
        status = ExitStatus::OutOfMemory;
    }
    return CheckWritten(status, out, err);
}

}  // namespace portcalc::cli
