// Transfer of the device's linearisation table.
//
// method_start_table_transfer and method_end_table_transfer frame the
// transfer of the 31 coordinate pairs trans1_tab_x_value_<N> and
// trans1_tab_y_value_<N>: the device is told with the op code 1 that the
// transfer begins and, after the last point, with the op code 3 that it
// ends, and then reports its verdict on the table.
//
// read_linearization_table (with its silent form) and
// write_linearization_table move points 1 to 11 as a whole between the
// device and the host-held variables lin_table_<n>_sem_level (x) and
// lin_table_<n>_sem_volume (y).
#include <iterator>

#include "methods/MethodTexts.h"
#include "methods/SharedStatements.h"

namespace {

// The op codes of trans1_tab_op_code.
constexpr int kTransferBegins = 1;
constexpr int kTransferEnds = 3;

// The points that the whole-table methods move, and their host-held
// variables: point n has the level variable kFirstLevel + n - 1 and the
// volume variable kFirstVolume + n - 1.
constexpr int kTablePoints = 11;
constexpr int kFirstLevel = ID_lin_table_1_sem_level;
constexpr int kFirstVolume = ID_lin_table_1_sem_volume;
static_assert(ID_lin_table_11_sem_level == kFirstLevel + kTablePoints - 1);
static_assert(ID_lin_table_11_sem_volume == kFirstVolume + kTablePoints - 1);

// The texts that method_end_table_transfer shows for the device's verdict,
// by status; a status without a text shows nothing.
constexpr const char* kStatusTexts[] = {
    "lin_tab_status_NOT_INIT",          // 0
    nullptr,                            // 1
    "lin_tab_status_NOT_INC",           // 2
    "lin_tab_status_NOT_DEC",           // 3
    "lin_tab_status_NOT_ENOUGH_VALUES",  // 4
    "lin_tab_status_TOO_MANY_VALUES",   // 5
    "lin_tab_status_GRADIENT",          // 6
    "lin_tab_status_NOT_ACCEPTED",      // 7
};

const char* statusText(int status) {
    return status >= 0 && status < static_cast<int>(std::size(kStatusTexts)) ? kStatusTexts[status] : nullptr;
}

void startTableTransfer(CMethodRun& run) {
    run.assignInt(ID_trans1_tab_op_code, kTransferBegins);
    run.writeCommand(ID_write_trans1_tab_op_code);
    run.saveValues();
}

// After each y coordinate: on the last point in use the transfer ends and
// the device's verdict is shown.
void endTableTransfer(CMethodRun& run) {
    CIntLocal status(run, "status");
    CTextLocal<512> text(run, "text");
    CIntLocal tmp(run, "tmp");

    tmp = run.getIntValue(ID_trans1_tab_coordinate_number_loc).getInt();
    if (run.getIntValue(ID_trans1_tab_entry).getInt() == tmp) {
        run.assignInt(ID_trans1_tab_op_code, kTransferEnds);
        run.writeCommand(ID_write_trans1_tab_op_code);
        run.readCommand(ID_read_trans1_tab_status);
        status = run.getIntValue(ID_trans1_tab_status).getInt();
        if (const char* shown = statusText(status)) {
            text = shown;
            run.putMessage(text.text());
        }
    }
    run.saveValues();
}

// Points 1 to 11 from the device into the host-held variables.
void readTablePoints(CMethodRun& run, CFloatLocal& x, CFloatLocal& y) {
    for (int n = 1; n <= kTablePoints; ++n) {
        sendTablePoint(run, n);
        run.readCommand(ID_read_trans1_tab_x_y_value);
        x = run.getFloatValue(ID_trans1_tab_x_value).getFloat();
        y = run.getFloatValue(ID_trans1_tab_y_value).getFloat();
        run.assignFloat(kFirstLevel + n - 1, x);
        run.assignFloat(kFirstVolume + n - 1, y);
    }
}

void readTable(CMethodRun& run) {
    CFloatLocal x(run, "x");
    CFloatLocal y(run, "y");

    run.acknowledge(kReadTablePrompt);
    readTablePoints(run, x, y);
    run.saveValues();
    run.acknowledge(kTableReadText);
}

// The silent form: no prompt, so the locals are never handed over.
void readTableSilently(CMethodRun& run) {
    CFloatLocal x(run, "x");
    CFloatLocal y(run, "y");

    readTablePoints(run, x, y);
    run.saveValues();
}

// Points 1 to 11 from the host-held variables to the device: each point is
// selected before its coordinates are assigned and sent.
void writeTable(CMethodRun& run) {
    CIntLocal i(run, "i");  // never assigned
    CFloatLocal x(run, "x");
    CFloatLocal y(run, "y");

    run.acknowledge(kWriteTablePrompt);
    for (int n = 1; n <= kTablePoints; ++n) {
        sendTablePoint(run, n);
        x = run.getFloatValue(kFirstLevel + n - 1).getFloat();
        y = run.getFloatValue(kFirstVolume + n - 1).getFloat();
        run.assignFloat(ID_trans1_tab_x_value, x);
        run.assignFloat(ID_trans1_tab_y_value, y);
        run.writeCommand(ID_write_trans1_tab_x_y_value);
    }
    run.saveValues();
    run.acknowledge(kTableWrittenText);
}

}  // namespace

DD_RUN(method_start_table_transfer, startTableTransfer)
DD_RUN(method_end_table_transfer, endTableTransfer)
DD_RUN(read_linearization_table, readTable)
DD_RUN(read_linearization_table_offline, readTableSilently)
DD_RUN(write_linearization_table, writeTable)
