#pragma once
// The "Data Handling" chapter: a clerk's desk and the computer installation
// that replaces it, data turned into information, a supermarket's data entry
// with a flickering bar-code scanner, an order form that checks every key and
// the delivery date, and paged processing and backup methods, on the
// topic-window template. The labelled parts explain themselves when pressed.
// No prompts; one extra button steps the paged sub-topics.

#include "frame/TopicWindowOf.h"
#include "platform/Controls.h"

#include <QPointer>
#include <cstdint>

class DataHandling : public TopicWindowOf<DataHandling, "DataHandling", 111> {
public:
    static constexpr int FieldCount = 5;
    static constexpr int DataEntryTopic = 3;
    static constexpr int OrderFormTopic = 4;
    static constexpr int ProcessingTopic = 5;
    static constexpr int BackupTopic = 6;

    DataHandling();

    // The page drawn on a paged sub-topic; every set-up starts again at 0,
    // and redraws for any other reason keep it.
    int16_t PageNumber = 0;

    // Reaching a control loads the window.
    vb::Timer& Timer1();
    vb::ControlArray<vb::TextBox>& DataEntryBox();
    vb::Label& Label1();

    // The backup pages: the page PageNumber names.
    void sub6();

    // A press on the picture (any button): the explanation of the part under it.
    void Picture1_MouseDown(int button, int shift, float x, float y);
    // Any of the buttons steps the page of a paged sub-topic and redraws it.
    void Trigger_Click(int index) override;
    // Redraws only the scanner, with new beams.
    void Timer1_Timer();
    // Prints the fields' texts beside them. Nothing assigns the picture a new
    // image, so nothing raises it; it stays for a caller that does.
    void Picture1_Change();
    // The order form's fields: every key is echoed and checked against the
    // field's characters; leaving a field checks the delivery date; each
    // change prints the field's text behind it.
    void DataEntryBox_KeyPress(int index, int& keyAscii);
    void DataEntryBox_LostFocus(int index);
    void DataEntryBox_Change(int index);

    // The form's drawing places the fields and the message line in the
    // picture's units (again after a zoom).
    void placeFormControls();

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    // Another window became the active one: the scanner stops.
    void Form_Deactivate() override;

private:
    std::vector<SubTopicSpec> rows();

    QPointer<vb::Timer> Timer1_;
    QPointer<vb::Label> Label1_;
    vb::ControlArray<vb::TextBox> DataEntryBox_;
};
