// The whole road with a real topic, driven by mouse and keys: a click in the
// contents opens "Addition", a prompt opens the value entry, typed values are
// accepted, the picture redraws; then the topic is printed to PDF and copied.
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/support/ContentsClick.h"
#include "topics/number/NumberSystems.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTest>
#include <cmath>

namespace TEST_FILE {

namespace {

class NumberSystemsRoadTest : public TopicsTest {
protected:
    static void typeInto(NumberSystems& window, int prompt, const QString& keys)
    {
        QTest::mouseClick(window.SelectButton()->get(prompt), Qt::LeftButton);
        ASSERT_TRUE(InputForm::instance().isLoaded());
        QTest::keyClicks(&InputForm::instance().InputValue(), keys);
        QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);
    }

    // The sum row of the addition, read from what was drawn.
    static QString sumRow(vb::PictureBox* picture)
    {
        auto ops = picture->ops(vb::PictureOp::Kind::Text);
        std::sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.p1.x() < b.p1.x(); });
        QString row;
        for (const auto& op : ops)
            if (std::fabs(op.p1.y() - std::round(102 * 1.28)) < 0.6)
                row += op.text;
        return row;
    }
};

TEST_F(NumberSystemsRoadTest, ContentsPromptTypedValueRedrawPrintAndCopy)
{
    MDIForm1::instance().Load();
    // Topic index 38, "Addition", is tree node 37.
    clickContentsNode(37);
    NumberSystems& window = NumberSystems::instance();
    ASSERT_EQ(Shared.CurrentForm, &window);
    EXPECT_EQ(window.SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Addition."));
    EXPECT_EQ(sumRow(window.Picture1()), QStringLiteral("1888988"));

    typeInto(window, 0, QStringLiteral("29"));
    ASSERT_FALSE(InputForm::instance().isLoaded()) << "OK accepts the value and closes the value entry";
    typeInto(window, 1, QStringLiteral("26"));
    typeInto(window, 2, QStringLiteral("28"));
    EXPECT_EQ(label(window, 0), QStringLiteral("29"));
    EXPECT_EQ(label(window, 2), QStringLiteral("28"));
    EXPECT_EQ(sumRow(window.Picture1()), QStringLiteral("83"));
    EXPECT_FALSE(InputForm::instance().isLoaded());

    const QString pdf = testOutputDir() + QStringLiteral("/number-systems-addition.pdf");
    QFile::remove(pdf);
    vb::Printer::setPdfOutput(pdf);
    MDIForm1::instance().Toolbar1_ButtonClick(1);
    vb::Printer::setPdfOutput(QString());
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 1000) << pdf.toStdString();

    QApplication::clipboard()->clear();
    MDIForm1::instance().Toolbar1_ButtonClick(2);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    // Printing and copying redraw the topic: the typed values stay.
    EXPECT_EQ(sumRow(window.Picture1()), QStringLiteral("83"));
}

} // namespace

} // namespace TEST_FILE
