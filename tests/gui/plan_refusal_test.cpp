// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A value the plan refuses is said alike by the window and the browser
// page's seam, in both languages, naming the field as the user sees it.

#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

#include "field_refusals.h"
#include "plan_window_fixture.h"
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
    if (field.ofPort) {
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
