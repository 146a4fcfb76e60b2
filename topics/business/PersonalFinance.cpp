/*
 * Sets up the personal finance window with six sub-topics, numbered 0 to 5 in list order. Each has
 * its prompts bound to this window's amount fields, a drawing that calls DrawPersonalFinance with
 * its number, and its theory text. Money prompts show their value in pounds through
 * financeLabelMoney. After the template has taken an input, takeInput fills that input's label
 * from its prompt's formatter if the label is still empty.
 */
#include "topics/business/PersonalFinance.h"

#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "topics/business/PersonalFinanceDrawings.h"
#include "topics/business/PersonalFinanceTheory.h"

namespace {

// A money label in pounds; a held 0, whose currency text is empty, as
// "£0.00", so that the label still shows the value it holds.
void financeLabelMoney(float amount, QString& out)
{
    FormatCurrency(amount, out);
    if (out.isEmpty())
        out = QStringLiteral("£0.00");
}

} // namespace

PersonalFinance::PersonalFinance()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("PERSONAL FINANCE"),
        .scale = 1.0f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = true,
        .promptPlaces = PromptPlaces::row(50, 1310, 1310) })
{
    // The drawings made in rows() capture this, so the sub-topics must not be used after this
    // window is gone.
    setSubTopics(rows());
}

bool PersonalFinance::takeInput(int index)
{
    const bool redraw = TopicTemplate::takeInput(index);
    const SubTopicSpec* subTopic = currentSubTopic();
    // For an unknown sub-topic, or an index outside its prompts, the template's result is returned
    // with nothing more done.
    if (!subTopic || index < 0 || index >= int(subTopic->prompts.size()))
        return redraw;
    const PromptSpec& prompt = subTopic->prompts[size_t(index)];
    vb::Label& label = (*InputLabel())(index);
    if (prompt.formatter && label.Caption().isEmpty()) {
        // SuppressInput is put back to the value it had, not to false, so a caller that had
        // already set it keeps it set after the caption changes.
        const bool suppressed = Shared.SuppressInput;
        Shared.SuppressInput = true;
        vb::skip([&] { label.setCaption(prompt.formatter()); });
        Shared.SuppressInput = suppressed;
    }
    return redraw;
}

std::vector<SubTopicSpec> PersonalFinance::rows()
{
    // Each prompt's default is stored again by every set-up of its sub-topic.
    // Amounts of money show in pounds, whatever kind they are typed as.
    const auto money = [](const char* caption, float& field, double start, const char* kind = InputKinds::Money) {
        return labelledBy(prompt(caption, kind, field, start), field, financeLabelMoney);
    };
    const auto number = [](const char* caption, const char* kind, float& field, double start) {
        return prompt(caption, kind, field, start);
    };
    // A percentage above 100 becomes 100, with the range message.
    const auto percent = [](const char* caption, float& field, double start) {
        return prompt(caption, InputKinds::PositiveDecimal, field, start,
            { RangeCheckSpec { 100.0, RangeMaxMagnitudeNegative } });
    };
    // The sub-topic number is captured by value, so each drawing keeps the number it was made
    // with.
    const auto financeRow = [this](int subTopic, const char* heading, std::vector<PromptSpec> prompts) {
        return SubTopicSpec { .heading = QString::fromUtf8(heading),
            .prompts = std::move(prompts),
            .draw = [this, subTopic] { DrawPersonalFinance(*this, subTopic); },
            .theory = personalFinanceTheory(subTopic) };
    };
    const char* decimal = InputKinds::PositiveDecimal;
    // Each prompt's start value is its default: the wages row starts at a salary of 17500 and a
    // 37.5-hour week, and a percentage such as the 17.5 VAT rate is checked against 100.
    return {
        financeRow(0, "Wages and Salaries.",
            { money("Salary", Salary, 17500), money("Deductions", Deductions, 230.67, decimal),
                number("Basic hrs.", decimal, BasicHours, 37.5), money("Hourly rate", HourlyRate, 5.9),
                number("Std OT hrs.", decimal, StdOvertimeHours, 7),
                number("Std OT rate", decimal, StdOvertimeRate, 1.5),
                number("High OT hrs.", decimal, HighOvertimeHours, 5),
                number("High OT rate", decimal, HighOvertimeRate, 2) }),
        financeRow(1, "VAT (Value Added Tax).",
            { money("Product Cost", ProductCost, 125.3), percent("VAT Rate %", VatRate, 17.5) }),
        financeRow(2, "Hire Purchase and Credit.",
            { money("Cash Price", CashPrice, 1475), percent("Deposit %", DepositPercent, 12.5),
                money("Repayment", Repayment, 86.33), number("Months", InputKinds::Integer, Months, 24) }),
        financeRow(3, "Simple Interest.",
            { money("Principal", Principal, 15000), percent("Rate %", InterestRate, 4.5),
                number("Years", InputKinds::Integer, Years, 8) }),
        financeRow(4, "Foreign Currency Conversion.",
            { money("£ Sterling", Sterling, 250), number("Exch. Rate", decimal, ExchangeRate, 1.6) }),
        financeRow(5, "Income Tax.",
            { money("Income ", MonthlyIncome, 1200), money("Allowances", Allowances, 4768),
                percent("Low tax %", LowTaxRate, 23), money("Low tax band", LowTaxBand, 9200),
                percent("High tax %", HighTaxRate, 40) }),
    };
}
