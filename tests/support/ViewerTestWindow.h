#pragma once
// A topic window for tests of the shared commands and viewers: the named
// controls of a real one (a 701 by 405 picture, a 449 by 150 calculations
// panel, a chart; the images tell apart by size), a name of the test's choice, and counters of the calls the
// commands make on it.

#include "common/SharedState.h"
#include "frame/FrameWindow.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"

#include <QPointer>

class ViewerTestWindow : public FrameWindow {
public:
    explicit ViewerTestWindow(const QString& name = QStringLiteral("ViewerTest"))
        : FrameWindow(name)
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
    bool ExamplesShown() const override { return examplesShown; }

    vb::PictureBox* Picture1() override { return loaded(picture_); }
    vb::PictureBox* Calcbox() override { return loaded(calcbox_); }
    vb::ChartControl* MSChart1() override { return loaded(chart_); }

    QString theory[4];
    bool examplesShown = false;
    int proc1Calls = 0;
    int resultsCalls = 0;
    int theoryCalls = 0;
    std::vector<float> zoomAtResults;
    std::vector<bool> revealAtResults;
    QStringList textsBeforeRedraw; // what the picture showed when the last redraw began

protected:
    void createControls(QWidget* form) override
    {
        picture_ = new vb::PictureBox(form);
        picture_->setGeometry(8, 8, 701, 405);
        calcbox_ = new vb::PictureBox(form);
        calcbox_->setGeometry(8, 420, 449, 150);
        calcbox_->hide();
        chart_ = new vb::ChartControl(form);
        chart_->setGeometry(8, 8, 400, 300);
        chart_->hide();
    }
    void controlsDestroyed() override
    {
        picture_ = nullptr;
        calcbox_ = nullptr;
        chart_ = nullptr;
    }
    // The tests drive activation themselves.
    void Form_Activate() override { }
    void Form_Resize() override { }
    void Form_QueryUnload(int&, int) override { }

private:
    QPointer<vb::PictureBox> picture_;
    QPointer<vb::PictureBox> calcbox_;
    QPointer<vb::ChartControl> chart_;
};
