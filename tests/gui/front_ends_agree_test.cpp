// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window, the browser page's seam and the command line say and draw the
// plan alike: a refused value in both languages, naming the field as the
// user sees it, and the diagrams' SVG.

#include <QFile>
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
