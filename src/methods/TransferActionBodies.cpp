// The actions around the host's whole-device transfers, the abort method that
// transfers and other methods register, and the online flag.
#include "methods/MethodRun.h"
#include "methods/MethodTexts.h"

namespace {

// A whole-device read starts by clearing the abort marker, registering the
// abort method and reading the transducer block's parameters that other
// reads depend on.
constexpr int kDownloadReads[] = {ID_read_trans1_calibration_type, ID_read_trans1_lin_type,
                                  ID_read_trans1_tab_actual_number};

void preReadDownload(CMethodRun& run) {
    run.assignInt(ID_local_abort, 0);
    run.addAbortMethod(ID_meth_abort);
    for (const int command : kDownloadReads) run.readCommand(command);
    run.saveValues();
}

void abortMarker(CMethodRun& run) {
    run.assignInt(ID_local_abort, 1);
    run.acknowledge(kAbortedText);
    run.saveValues();
}

// Puts a value into the device's write lock.
void writeWriteLock(CMethodRun& run, int value) {
    run.assignInt(ID_phys_write_locking, value);
    run.writeCommand(ID_write_phys_write_locking);
}

// The write lock that is restored afterwards is the diagnostic copy's
// value, saved before the lock is released.
void preWriteUpload(CMethodRun& run, int releaseCode) {
    const int saved = run.getIntValue(ID_phys_write_locking_DIAGNOSTIC).getInt();
    run.assignInt(ID_phys_write_locking_BACKUP, saved);
    writeWriteLock(run, releaseCode);
    run.saveValues();
}

// Writes back whatever the backup holds; the values are not saved.
void postWriteUpload(CMethodRun& run) {
    const int saved = run.getIntValue(ID_phys_write_locking_BACKUP).getInt();
    writeWriteLock(run, saved);
}

void setOnlineFlag(CMethodRun& run) {
    if (run.getIntValue(ID_is_online).getInt() == 0) {
        run.assignInt(ID_is_online, 1);
        run.saveValues();
    }
}

}  // namespace

DD_RUN(pre_read_download_variables, preReadDownload)
DD_RUN(meth_abort, abortMarker)
DD_RUN(post_write_upload_variables, postWriteUpload)
DD_RUN(set_online_flag, setOnlineFlag)

// Without a valid release code setting nothing may be written: the run is
// refused before the host is asked for a builtins object.
int CAttributeCalculation::run_pre_write_upload_variables(int hostContext, CDDObject* method, int methodArgument,
                                                          bool ignoreAbort, IAttributeCalcHost* host) {
    if (!m_writeLockReleaseCode) {
        reportError(CStrPP(":   0,  0 : invalid setting DTM_WRITE_LOCK_RELEASE_CODE: the write-lock release code "
                           "must be four digits from 1000 to 9999"));
        return -1;
    }
    const int releaseCode = *m_writeLockReleaseCode;
    return runMethod(*this, DDMethodCall{hostContext, method, methodArgument, ignoreAbort, host},
                     [releaseCode](CMethodRun& run) { preWriteUpload(run, releaseCode); });
}
