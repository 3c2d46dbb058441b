// The debugger window "zorbanexdebug", as data: its controls by number.
//
// Upper part: the registers (editable), the I/O page, twenty lines
// disassembled from PC and the execution panel (break address and type,
// run mode, Exec and Stop). Lower part: the memory panel, disassembly and
// dump from the dump address, one-byte patch and binary loading. The four
// lists take several lines at once (click, Shift-click, Ctrl-click) and
// report double-clicks; the window's procedure gives them their font and
// tab stops. Labels that nothing addresses carry `debugStatic`.
#pragma once

#include "assets/dialog_templates.h"

enum DebuggerControl : int {
    debugStatic = -1,
    debugRegisterGroup = 910,
    debugX = 911,
    debugSP = 913,
    debugPC = 915,
    debugA = 916,
    debugB = 917,
    debugCC = 919,
    debugConfirm = 920,
    debugCancel = 921,
    debugFlags = 922,
    debugIoGroup = 925,
    debugIoList = 926,
    debugPcGroup = 927,
    debugPcList = 928,
    debugExecutionGroup = 930,
    debugBreakTypeLabel = 931,
    debugBreakAddress = 932,
    debugBreakExec = 933,
    debugBreakRead = 934,
    debugBreakWrite = 935,
    debugModeNormal = 936,
    debugModeNextStep = 937,
    debugModeStepOver = 938,
    debugAtLabel = 939,
    debugMemoryGroup = 940,
    debugDumpDisassembly = 941,
    debugDumpList = 942,
    debugDumpAddressLabel = 943,
    debugDumpAddress = 944,
    debugDumpValueLabel = 945,
    debugDumpValue = 946,
    debugRefresh = 947,
    debugModify = 948,
    debugLoadBinary = 952,
    debugHint = 953,
    debugExec = 958,
    debugStop = 959,
};

extern const DialogTemplate debuggerTemplate;
