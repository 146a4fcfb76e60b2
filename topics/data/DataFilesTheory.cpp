/*
 * Holds the four theory paragraphs of each of the eight Data Files sub-topics and hands one
 * sub-topic's set out as QStrings. The table is indexed first by the sub-topic number the window
 * passes to dataFilesTheory, from 0 for the fixed-length record to 7 for the cyclic redundancy
 * check, then by paragraph. An index outside 0 to 7 gives four empty strings instead of reading
 * past the table.
 */
#include "topics/data/DataFilesTheory.h"

namespace {

// Each row is one sub-topic, in the same order as DataFiles::rows: record layout, sequential,
// indexed sequential, hashing, locating records, check digits, parity and cyclic redundancy check.
// Every row has exactly four paragraphs, matching the returned array, and a fifth initialiser in a
// row would not compile against the [4] bound. Some paragraphs refer to on-screen controls, such
// as the "New customer" button, so their wording must stay in step with the buttons defined in
// DataFiles::rows.
constexpr const char* DataFileNotes[8][4] = {
    {
        "Files store data. Data arranged into a meaningful form is information, and it is stored as records, each "
        "made of fields of a fixed length. The example is one record of a company's vehicle file, with the "
        "registration number, model, colour, chassis number, the employee who uses the vehicle and its mileage.",
        "A field whose content varies a great deal, such as a description of accident damage, wastes space when "
        "every record gives it the longest length. So the designer must choose between fixed and variable length "
        "records. A file begins and ends with markers (BOF and EOF), and variable length records need markers for "
        "the start and end of each record as well.",
        "The vehicle registration number is unique to each vehicle, so it is the record key. The employee number "
        "could be another key, for finding the vehicles a member of staff uses.",
        "Records are not normally stored in the order of their keys, so efficient methods of access are needed to "
        "find a record quickly.",
    },
    {
        "In a sequential file the records are stored one after another. To reach record 1000 the 999 records "
        "before it must be passed, and a counter can find a record whose number is known.",
        "Searching for an unknown record from the first location is slow. Adding, deleting or changing a record "
        "means rewriting the whole file.",
        "Sequential files suit backups and the bulk archiving of data to magnetic tape.",
        "Sequential processing, such as a payroll transaction file in which every record is read, is faster than "
        "random access.",
    },
    {
        "Indexed sequential files are used only on a hard disk. The index first searches the cylinders, then the "
        "surface, then the sector, and the sector is searched sequentially for the key. Records lie wherever "
        "there is free space, placed there by the disk management system, and the index is updated as a pointer, "
        "as in list indexing.",
        "A sector is the smallest unit that can be read from the disk. The whole sector is copied into memory.",
        "The indexes are stored with the file and loaded into memory when it is used. This is the most common "
        "method of file organisation, because it allows both sequential and random access.",
        "Updating variable length records scatters the data over the disk and lengthens the seek times. Sorting "
        "and rewriting the file from time to time helps.",
    },
    {
        "Hashing computes disk addresses from the record keys. Squaring a key gives a long address, which is cut, "
        "here to six digits. The method chosen depends on the application.",
        "The hashed address is decoded into the cylinder (track), the surface and the sector.",
        "Hashing yields duplicate addresses, or addresses already in use, which the disk's file allocation table "
        "identifies.",
        "Duplicates are put into an overflow table, which is processed separately to give them unused addresses.",
    },
    {
        "The sector is the smallest area of a disk that can be addressed. Real disks have far more than the eight "
        "sectors used here, and each holds thousands of records.",
        "This goes one step beyond sequential, indexed sequential and random access files: it finds the "
        "individual record.",
        "First the sector is found, then the position of the record within it is calculated. A track is a bucket "
        "of sectors with a unique number in the disk addressing.",
        "There are thousands of numbered buckets. A bucket is written back whole, so its records end up in a "
        "logical order.",
    },
    {
        "Check digits catch some data entry errors. A customer number may be the search key of the sales records, "
        "and digits can be transposed, doubled or missed when it is keyed in.",
        "Each digit position is multiplied by a weight and the products are added. With modulus 11 the remainder "
        "of the total divided by 11 is the check digit, which is appended at the least significant end of the "
        "number.",
        "To verify an operator's entry the calculation is repeated on the number entered. Matching check digits "
        "make a correct record likely, and further manual checks follow.",
        "Two numbers can share a check digit, as clicking \"New customer\" repeatedly shows, hence the further "
        "checks. Check digits also make the files longer.",
    },
    {
        "Errors in transmission must be flagged so that the data can be sent again. A parity bit is added to each "
        "byte.",
        "Even parity keeps the count of 1 bits even (0, 2, 4, 6 or 8), odd parity keeps it odd (1, 3, 5, 7 or 9). "
        "A wrong count at the receiver flags an error.",
        "Two wrong bits pass unnoticed, so critical data needs better methods. Error correcting bits cost time "
        "and memory.",
        "A broadcast teletext service uses odd parity for the characters of its pages and Hamming codes (four data "
        "bits plus check bits) for the page and row addresses. Odd parity always sends at least one 1 bit, which "
        "can be used for synchronisation.",
    },
    {
        "A packet of many characters needs an overall check beyond the parity of each character. The cyclic "
        "redundancy check is one method.",
        "A packet holds a destination address, the data and a checksum. The receiver compares the address, "
        "repeats the checks and compares them with the sender's. A mismatch asks for the packet to be sent again.",
        "Each byte (0 to 255) contributes a term, here the value of the byte squared times a coefficient. The "
        "terms are totalled into a checksum, which is converted to binary and attached to the packet.",
        "Both ends run the same calculation from the coefficient and the checksum, and large values are cut in "
        "the same way at both ends. An error that keeps the same checksum is extremely rare.",
    },
};

} // namespace

// Returns the paragraphs by value; each call decodes the row afresh.
std::array<QString, 4> dataFilesTheory(int subTopic)
{
    // Default-constructed QStrings are empty, and that is what an out-of-range sub-topic receives.
    std::array<QString, 4> paragraphs;
    // The bound is the table's row count, 8, compared as int, and a negative index is rejected by
    // the first test.
    if (subTopic < 0 || subTopic >= int(std::size(DataFileNotes)))
        return paragraphs;
    // The paragraph count comes from the array, 4, which equals the table's second dimension.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(DataFileNotes[subTopic][i]);
    // Each paragraph was read with fromUtf8, so the quotation marks and any non-ASCII characters
    // come through as written.
    return paragraphs;
}
