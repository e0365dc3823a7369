#include "twin.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>

#include "calculate.h"
#include "errors.h"
#include "math_error.h"

namespace portcalc {
namespace {

constexpr const char* kUsage =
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
reports, the warning for a missing entry, or the error message.

Exit status:
  0  a number was printed
  1  the entry was no number or the calculation faulted
  2  usage error
  3  a needed entry is empty
  4  a math error was reported (the result printed is NAN)
)";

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

// One UTF-8 character that cannot be mistaken for part of a number.
DecimalSeparator ParseSeparator(const std::string& text)
{
    if (text.empty()) {
        throw UsageError("--decimal needs one character");
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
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
    if (text != SeparatorText(c)) {
        throw UsageError("--decimal is not valid UTF-8");
    }
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ') {
        throw UsageError("--decimal cannot be a digit, a sign, a blank or an exponent letter");
    }
    return c;
}

class TwinView : public CalculationView {
public:
    explicit TwinView(std::array<std::string, 4> entries, bool squishIncluded)
        : entries_(std::move(entries)), squishIncluded_(squishIncluded)
    {
    }
    std::string EntryText(EntryField f) const override { return entries_[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { entries_[static_cast<std::size_t>(EntryField::Squish)].clear(); }
    bool SquishIncluded() const override { return squishIncluded_; }
    bool SquishExcluded() const override { return !squishIncluded_; }
    void ShowResult(const std::string& text) override { result = text; }
    void ShowWarning(const Warning& w) override { warning = w; }

    std::optional<std::string> result;
    std::optional<Warning> warning;

private:
    std::array<std::string, 4> entries_;
    bool squishIncluded_;
};

// Math error reports go to stderr while the twin runs, and are counted.
class ReportsToStream {
public:
    explicit ReportsToStream(std::ostream& err)
        : previous_(SetMathErrorDisplay([this, &err](const std::string& text) {
              err << text << '\n';
              ++count;
          }))
    {
    }
    ~ReportsToStream() { SetMathErrorDisplay(std::move(previous_)); }
    ReportsToStream(const ReportsToStream&) = delete;
    ReportsToStream& operator=(const ReportsToStream&) = delete;

    int count = 0;

private:
    MathErrorDisplay previous_;
};

}  // namespace

int RunTwin(const std::vector<std::string>& args, DecimalSeparator regionalSeparator, std::ostream& out,
            std::ostream& err)
{
    Options options;
    DecimalSeparator separator = regionalSeparator;
    try {
        options = ParseArguments(args);
        if (options.help) {
            out << kUsage;
            return kTwinResult;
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
        err << "portcalc-cli: " << e.Message() << "\n\n" << kUsage;
        return kTwinUsage;
    }

    const bool edge = options.texts.contains("--edge");
    const bool squishIncluded = options.texts.contains("--squish");
    TwinView view({options.texts["--stroke"], options.texts["--rod"],
                   options.texts[edge ? "--edge" : "--timing"],
                   squishIncluded ? options.texts["--squish"] : std::string()},
                  squishIncluded);
    const WindowState state{options.english ? 1 : 0, edge ? 1 : 0};

    ReportsToStream reports(err);
    try {
        RunCalculation(view, state, separator);
    } catch (const Exception& e) {
        err << ExceptionDisplayText(e.Message()) << '\n';
        return kTwinError;
    }
    if (view.warning) {
        err << view.warning->text << '\n';
        return kTwinMissingEntry;
    }
    out << view.result.value_or("") << '\n';
    return reports.count > 0 ? kTwinMathReport : kTwinResult;
}

}  // namespace portcalc
