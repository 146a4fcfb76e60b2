#pragma once
// The "Data Files" chapter: a fixed-length record, a sequential file searched
// record by record on a timer, an indexed sequential disk pack, hashed disk
// addresses with an overflow table, records located in buckets, check digits,
// parity and a packet checksum, on the topic-window template.
// Beyond the template's controls the window has a spin button with its label
// in the input panel and the search timer.

#include "frame/TopicWindowOf.h"

#include <QPointer>
#include <array>
#include <cstdint>

class DataFiles : public TopicWindowOf<DataFiles, "DataFiles", 123> {
public:
    static constexpr int SequentialTopic = 1;
    static constexpr int SearchIntervalMs = 200;
    static constexpr int16_t HighestSearchKey = 100;
    static constexpr int16_t LastSearchPosition = 1000;

    DataFiles();

    // The window's values; what every set-up resets is in resetValues, what
    // only a load sets in loadStartValues. The rest keep their values for the
    // life of the program.
    int16_t SearchKey = 0;
    int16_t SearchPosition = 0;
    float IndexKey = 452;
    bool DuplicateKey = false;
    float FirstBucketKey = 100;
    float BucketNumber = 125;
    float RecordsPerBucket = 12;
    float SearchRecordKey = 1234;
    // The key pieces of records 1 to 7 and the overflow addresses, newest at 1.
    std::array<QString, 9> KeyPart1 {}, KeyPart2 {}, KeyPart3 {};
    std::array<QString, 9> OverflowTable {};
    float CustomerNumberEntry = 55443320;
    bool CustomerNumberDrawn = false;
    int32_t StoredCustomerNumber = 0;
    float DataByte = 10011011;
    int16_t ErrorBit = 4;
    int16_t ParityMode = 0;
    bool ErrorCleared = false;
    int16_t Coefficient = 4;
    int16_t DataAddress = 1234;

    // Reaching a control loads the window.
    vb::Timer& Timer2();
    vb::SpinButton* UpDown1();
    vb::Label* Label1();

    void Timer2_Timer();
    void UpDown1_UpClick();
    void UpDown1_DownClick();

protected:
    void resetValues() override;
    void loadStartValues() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    std::vector<SubTopicSpec> rows();
    void startSearch();
    void searchKeyChosen(int16_t key);

    QPointer<vb::Timer> timer2_;
    QPointer<vb::SpinButton> upDown1_;
    QPointer<vb::Label> label1_;
};
