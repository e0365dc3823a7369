// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window, the browser page's seam and the command line say and draw the
// plan alike: a refused value in both languages, naming the field as the
// user sees it, and the diagrams' SVG.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

#include "field_refusals.h"
#include "plan_export.h"
#include "plan_window_fixture.h"
#include "run_process.h"
#include "web_api.h"

namespace portcalc::test {
namespace {

using Json = nlohmann::json;
using tests::FieldRefusal;

// The German the page hands the core: the window's translation file, read
// as the page reads it.
std::string GermanCatalogue()
{
    QFile file(QStringLiteral(PORTCALC_PLAN_TS));
    if (!file.open(QIODevice::ReadOnly)) {
        return "{}";
    }
    QXmlStreamReader xml(&file);
    Json catalogue = Json::object();
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            const bool done = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const QString translation = xml.readElementText();
            if (done && !translation.isEmpty()) {
                catalogue[(context + QChar(u'\0') + source).toStdString()] = translation.toStdString();
            }
        }
    }
    return catalogue.dump();
}

// The window's words for a refusal: a port's cell, or a field of the plan
// typed key by key.
std::string WindowRefusal(planwin::PlanWindow& window, const FieldRefusal& c)
{
    const plan::Field& field = plan::FieldOf(c.field);
    if (field.OfPort()) {
        PortTableModel& model = window.Table();
        const QModelIndex at = model.index(static_cast<int>(*c.row), PortTableModel::ColumnFor(c.field));
        EXPECT_FALSE(model.setData(at, QString::fromStdString(c.typed), Qt::EditRole));
        return model.data(at, Qt::ToolTipRole).toString().toStdString();
    }
    QLineEdit* input = window.EngineField(c.field);
    input->setFocus();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, QString::fromStdString(c.typed));
    return window.statusBar()->currentMessage().toStdString();
}

std::string PageRefusal(const FieldRefusal& c, const char* language)
{
    const Json request = {{"field", plan::FieldOf(c.field).key},
                          {"port", c.row.has_value()},
                          {"row", c.row ? Json(*c.row) : Json(nullptr)},
                          {"text", c.typed},
                          {"separator", std::string(1, c.separator)},
                          {"language", language}};
    const Json answer = Json::parse(web::EditPlan(request.dump()));
    EXPECT_FALSE(answer["ok"]);
    return answer.value("said", "");
}

class PlanRefusalTest : public PlanWindowTest, public ::testing::WithParamInterface<FieldRefusal> {};

TEST_P(PlanRefusalTest, WindowAndPageSayTheSameInBothLanguages)
{
    const FieldRefusal& c = GetParam();
    std::string example;
    {
        std::ifstream in(PORTCALC_EXAMPLE);
        example.assign(std::istreambuf_iterator<char>(in), {});
    }
    web::UseGermanTexts(GermanCatalogue());
    separator = static_cast<char32_t>(c.separator);
    for (const auto& [choice, language, expected] :
         {std::tuple{planwin::LanguageChoice::English, "en", c.english},
          std::tuple{planwin::LanguageChoice::German, "de", c.german}}) {
        window->UseLanguage(choice);
        ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
        ASSERT_TRUE(Json::parse(web::OpenPlan(example, "en"))["ok"]);
        EXPECT_EQ(WindowRefusal(*window, c), expected) << language;
        EXPECT_EQ(PageRefusal(c, language), expected) << language;
    }
    // The other tests read the source texts, whatever this machine's language.
    planwin::InstallTranslations(planwin::LanguageChoice::English);
}

INSTANTIATE_TEST_SUITE_P(EveryFieldAndRule, PlanRefusalTest, ::testing::ValuesIn(tests::kFieldRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace portcalc::test

namespace portcalc::test {
namespace {

// The window's export, the page's seam and portcalc-cli diagram write the
// same SVG bytes for the same plan, language and separator, the baseline
// drawn under it.
TEST_F(PlanWindowTest, EveryFrontEndWritesTheSameDiagram)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->SetBaseline();
    ASSERT_TRUE(Edit(0, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("196")));
    const std::filesystem::path profile = folder / "changed.portplan.json";
    chosenFile = profile.string();
    ASSERT_TRUE(window->SaveAs());
    std::string saved;
    {
        std::ifstream in(profile);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    web::UseGermanTexts(GermanCatalogue());
    ASSERT_TRUE(Json::parse(web::OpenPlan(saved, "en"))["ok"]);
    const struct {
        planwin::Diagram diagram;
        const char* type;
        planwin::LanguageChoice choice;
        const char* language;
        char separator;
    } cases[] = {
        {planwin::Diagram::TimingCircle, "timing", planwin::LanguageChoice::English, "en", '.'},
        {planwin::Diagram::AreaCurve, "area", planwin::LanguageChoice::German, "de", ','},
    };
    for (const auto& c : cases) {
        window->UseLanguage(c.choice);
        const std::string windows = planwin::DiagramSvg(c.diagram, window->Document(), static_cast<char32_t>(c.separator));
        const std::string pages = web::PlanDiagramSvg(c.type, std::string(1, c.separator), c.language);
        const std::filesystem::path output = folder / (std::string(c.type) + ".svg");
        const ProcessResult cli =
            RunProcess(PORTCALC_CLI, {"diagram", profile.string(), "--type", c.type, "--language", c.language, "--decimal",
                                      std::string(1, c.separator), "--output", output.string()});
        ASSERT_EQ(cli.exitCode, 0) << cli.err;
        std::ifstream in(output, std::ios::binary);
        const std::string clis{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(windows.find("id=\"ghost-1\""), std::string::npos) << c.type;
        EXPECT_EQ(pages, windows) << c.type;
        EXPECT_EQ(clis, windows) << c.type;
    }
    planwin::InstallTranslations(planwin::LanguageChoice::English);
}

}  // namespace
}  // namespace portcalc::test

namespace portcalc::test {
namespace {

// The words a widget shows, without the access key's mark.
std::string Shown(const QString& text) { return QString(text).remove(QLatin1Char('&')).toStdString(); }

// The label the window sets beside a field.
std::string WindowLabel(QWidget& window, QWidget* field)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            return Shown(label->text());
        }
    }
    return {};
}

// Every value of the engine the field table describes is, by its one entry,
// a field of the window and of the page under the same words in both
// languages, a value of the saved profile, an option of the command line
// that refuses a value beyond its bounds by its name, and a line of the
// shop sheet.
// A field added to the table is held to all of it without a line here.
TEST_F(PlanWindowTest, EveryEngineFieldOfTheTableIsEverywhere)
{
    const std::string catalogue = GermanCatalogue();
    const Json german = Json::parse(catalogue);
    web::UseGermanTexts(catalogue);
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    const std::vector<const plan::Field*> engine = plan::FieldsOf(plan::FieldOwner::Engine);
    ASSERT_GE(engine.size(), 6U);
    // A value the example leaves out is typed in, key by key, as a user would.
    for (const plan::Field* field : engine) {
        QLineEdit* input = window->EngineField(field->id);
        ASSERT_NE(input, nullptr) << field->key;
        if (input->text().isEmpty()) {
            input->setFocus();
            QTest::keyClicks(input, QStringLiteral("30"));
            QTest::keyClick(input, Qt::Key_Return);
            ASSERT_EQ(input->text(), QStringLiteral("30")) << field->key;
        }
    }
    const std::filesystem::path profile = folder / "every.portplan.json";
    chosenFile = profile.string();
    ASSERT_TRUE(window->SaveAs());
    const std::string saved = FileText(profile);
    const Json engineJson = Json::parse(saved)["engine"];
    ASSERT_TRUE(Json::parse(web::OpenPlan(saved, "en"))["ok"]);

    const ProcessResult help = RunProcess(PORTCALC_CLI, {"plan", "--help"});
    const std::filesystem::path sheet = folder / "sheet.txt";
    const ProcessResult printed = RunProcess(PORTCALC_CLI, {"sheet", profile.string(), "--output", sheet.string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const std::string sheetText = FileText(sheet);

    for (const plan::Field* field : engine) {
        SCOPED_TRACE(field->key);
        const std::string english = plan::LabelText(*field, plan::InEnglish(), plan::LengthUnit::Mm);
        EXPECT_TRUE(engineJson.contains(field->key));
        ASSERT_NE(field->option, nullptr);
        EXPECT_NE(help.out.find(std::string(field->option) + " "), std::string::npos);
        // Far beyond what any engine measures: refused by the field's bounds.
        const ProcessResult refused = RunProcess(PORTCALC_CLI, {"plan", profile.string(), field->option, "1e9"});
        EXPECT_NE(refused.exitCode, 0);
        EXPECT_NE(refused.err.find(std::string(field->option) + ":"), std::string::npos) << refused.err;
        EXPECT_NE(sheetText.find(english + " "), std::string::npos);
        // Its label is translated, and both front ends show the translation.
        EXPECT_TRUE(german.contains(std::string(field->label.context) + '\0' + field->label.source));
        for (const auto& [choice, language] : {std::pair{planwin::LanguageChoice::English, "en"},
                                               std::pair{planwin::LanguageChoice::German, "de"}}) {
            window->UseLanguage(choice);
            const std::string windows = WindowLabel(*window, window->EngineField(field->id));
            EXPECT_EQ(windows, language == std::string("en") ? english : Shown(QString::fromStdString(german.value(
                                                                             std::string(field->label.context) + '\0' +
                                                                                 field->label.source,
                                                                             std::string()))))
                << language;
            const Json state = Json::parse(web::PlanState(".", language));
            std::string pages;
            for (const Json& shown : state["fields"]) {
                if (shown["key"] == field->key) {
                    pages = shown["label"];
                }
            }
            EXPECT_EQ(pages, windows) << language;
        }
        // And by the window, naming the field.
        window->UseLanguage(planwin::LanguageChoice::English);
        QLineEdit* input = window->EngineField(field->id);
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, QStringLiteral("1e9"));
        EXPECT_NE(window->statusBar()->currentMessage().toStdString().find(english), std::string::npos)
            << window->statusBar()->currentMessage().toStdString();
        QTest::keyClick(input, Qt::Key_Escape);
    }
    planwin::InstallTranslations(planwin::LanguageChoice::English);
}

}  // namespace
}  // namespace portcalc::test

namespace portcalc::test {
namespace {

// The words of a pane as the page sets them, a line each: its paragraphs
// and its tables' rows, the table's words as one line.
std::vector<std::string> PaneWords(const Json& pane)
{
    std::vector<std::string> words;
    for (const Json& block : pane["blocks"]) {
        if (block["type"] == "paragraph") {
            words.push_back(block["text"]);
        } else {
            for (const Json& row : block["rows"]) {
                words.push_back(row[0]);
                words.push_back(row[1]);
            }
        }
    }
    return words;
}

// The totals, before and after, the head and the pipe say the same in the
// window as on the page: each of the page's lines stands in the window.
TEST_F(PlanWindowTest, WindowAndPageShowTheSamePanes)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(PORTCALC_EXAMPLE)));
    window->SetBaseline();
    ASSERT_TRUE(Edit(1, PortTableModel::ColumnOf(plan::ColumnId::Timing), QStringLiteral("192")));
    ASSERT_FALSE(window->Document().Edit(plan::FieldId::HeadVolume, std::nullopt, QStringLiteral("8.5"), U'.'));
    ASSERT_FALSE(window->Document().Edit(plan::FieldId::HeaderDiameter, std::nullopt, QStringLiteral("30"), U'.'));
    const std::filesystem::path profile = folder / "panes.portplan.json";
    chosenFile = profile.string();
    ASSERT_TRUE(window->SaveAs());
    ASSERT_TRUE(Json::parse(web::OpenPlan(FileText(profile), "en"))["ok"]);
    // The page's session is the window's plan, its baseline set as well.
    ASSERT_TRUE(Json::parse(web::SetPlanBaseline(
        Json({{"op", "file"}, {"profile", FileText(PORTCALC_EXAMPLE)}, {"name", "RS125 race"}, {"language", "en"}}).dump()))["ok"]);
    const Json panes = Json::parse(web::PlanState(".", "en"))["panes"];
    const std::string totals = window->findChild<QLabel*>(QStringLiteral("totals"))->text().toStdString();
    const std::string parts = window->findChild<QLabel*>(QStringLiteral("enginePartFigures"))->text().toStdString();
    ASSERT_FALSE(panes["comparison"]["blocks"].empty());
    ASSERT_FALSE(panes["head"]["blocks"].empty());
    ASSERT_FALSE(panes["pipe"]["blocks"].empty());
    for (const auto& [key, shown] : {std::pair{"totals", totals}, std::pair{"comparison", totals},
                                     std::pair{"head", parts}, std::pair{"pipe", parts}}) {
        for (const std::string& line : PaneWords(panes[key])) {
            EXPECT_NE(shown.find(line), std::string::npos) << key << ": " << line << "\n" << shown;
        }
    }
}

}  // namespace
}  // namespace portcalc::test
