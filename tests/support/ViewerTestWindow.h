#pragma once
// A topic window for tests of the shared commands and viewers: the standard
// form with a 701 by 405 picture and a 449 by 150 calculations panel as laid
// out at the standard size, and a chart (the images tell apart by size); a
// name and traits of the test's choice, and counters of the calls the
// commands make on it.

#include "common/SharedState.h"
#include "frame/TopicForm.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"

#include <QPointer>

class ViewerTestWindow : public TopicForm {
public:
    explicit ViewerTestWindow(const QString& name = QStringLiteral("ViewerTest"))
        : TopicForm(name)
    {
    }

    int TopicSlot() const override { return 60; }
    void Proc_1() override
    {
        ++proc1Calls;
        results();
    }
    // Draws a little worked example: a box and a line of text in the picture,
    // one line in the calculations panel.
    void results() override
    {
        ++resultsCalls;
        zoomAtResults.push_back(Shared.DisplayZoom);
        revealAtResults.push_back(Shared.RevealAnswers);
        vb::PictureBox* picture = Picture1();
        textsBeforeRedraw.clear();
        for (const vb::PictureOp& op : picture->ops(vb::PictureOp::Kind::Text))
            textsBeforeRedraw << op.text;
        picture->Cls();
        picture->Line(40, 40, 400, 250, QColor(0, 0, 160), vb::LineKind::Box);
        picture->setFontSize(12);
        picture->setCurrentX(60);
        picture->setCurrentY(60);
        picture->Print(QStringLiteral("Worked example"));
        vb::PictureBox* calc = Calcbox();
        calc->Cls();
        calc->setFontSize(10);
        calc->setCurrentX(10);
        calc->setCurrentY(10);
        calc->Print(QStringLiteral("Calculation: 2 + 2 = 4"));
        Shared.CurrentPicture = picture;
    }
    void TheoryButton() override
    {
        ++theoryCalls;
        Shared.TheoryText1 = theory[0];
        Shared.TheoryText2 = theory[1];
        Shared.TheoryText3 = theory[2];
        Shared.TheoryText4 = theory[3];
    }
    bool isToolWindow() const override { return toolWindow; }
    AnswerDisplay answerDisplay() const override { return answers; }
    bool printsChart() const override { return chartPrinted; }
    bool copiesChart() const override { return chartCopied; }

    vb::ChartControl* MSChart1() override { return loaded(chart_); }

    QString theory[4];
    bool toolWindow = false;
    AnswerDisplay answers = AnswerDisplay::CalculationsWindow;
    bool chartPrinted = false;
    bool chartCopied = false;
    int proc1Calls = 0;
    int resultsCalls = 0;
    int theoryCalls = 0;
    std::vector<float> zoomAtResults;
    std::vector<bool> revealAtResults;
    QStringList textsBeforeRedraw; // what the picture showed when the last redraw began

protected:
    void createControls(QWidget* form) override
    {
        TopicForm::createControls(form);
        Picture1()->setGeometry(8, 8, 701, 405);
        Calcbox()->setGeometry(8, 420, 449, 150);
        chart_ = new vb::ChartControl(form);
        chart_->setGeometry(8, 8, 400, 300);
        chart_->hide();
    }
    void controlsDestroyed() override
    {
        TopicForm::controlsDestroyed();
        chart_ = nullptr;
    }
    // The tests drive activation themselves.
    void Form_Activate() override { }
    void Form_Resize() override { }
    void Form_QueryUnload(int&, int) override { }

private:
    QPointer<vb::ChartControl> chart_;
};
