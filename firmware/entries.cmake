# Writes firmware_entries.h, the firmware's entry points and RAM cells that
# the C++ code uses, from the images' symbol tables, so that no C++ file
# writes a firmware address by hand. The key wait and the cursor cell must
# be the same in every image that has them.
#   cmake -DBASIC14K=...sym -DBASIC8K=...sym -DMONITOR=...sym -DOUTPUT=...h -P entries.cmake

function(fail message)
  message(FATAL_ERROR "firmware entries: ${message}")
endfunction()

# A symbol's value from a symbol table, as lower-case hexadecimal.
function(symbol table name result)
  file(READ ${table} symbols)
  string(REGEX MATCH "\n${name} +([0-9a-f]+)" found "\n${symbols}")
  if(NOT found)
    fail("no ${name} in ${table}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The same symbol in each table given: its value, or a failure.
function(shared name result)
  set(value "")
  foreach(table ${ARGN})
    symbol(${table} ${name} found)
    if(value AND NOT value STREQUAL found)
      fail("${name} is ${value} in one image and ${found} in ${table}")
    endif()
    set(value ${found})
  endforeach()
  set(${result} ${value} PARENT_SCOPE)
endfunction()

shared(KEYREAD key_read ${BASIC14K} ${BASIC8K})
shared(KEYWAIT key_wait ${BASIC14K} ${BASIC8K})
shared(KEYTAKEN key_taken ${BASIC14K} ${BASIC8K})
shared(CURSOR cursor ${BASIC14K} ${BASIC8K} ${MONITOR})
shared(LINELEN line_length ${BASIC14K} ${BASIC8K})
math(EXPR key_wait_branch "0x${key_wait} + 3" OUTPUT_FORMAT HEXADECIMAL)  # after TST extended
foreach(entry RESET IRQ SWI NMI)
  symbol(${BASIC14K} ${entry}_ENTRY basic14k_${entry})
  symbol(${MONITOR} ${entry}_ENTRY monitor_${entry})
endforeach()

set(text "// The firmware's entry points and RAM cells, from the images' symbol
// tables. Written by the build (firmware/entries.cmake): do not edit.
#pragma once

#include <cstdint>

// The key wait, the same in both BASIC images: KEYREAD loads the key,
// KEYWAIT loops (TST $8007, then its BPL at the branch) until one is
// latched, KEYTAKEN clears the latch and returns.
constexpr uint16_t firmwareKeyRead = 0x${key_read};
constexpr uint16_t firmwareKeyWait = 0x${key_wait};
constexpr uint16_t firmwareKeyWaitBranch = ${key_wait_branch};
constexpr uint16_t firmwareKeyTaken = 0x${key_taken};

// The cursor's cell in RAM, high byte first (row x 64 + column).
constexpr uint16_t firmwareCursorCell = 0x${cursor};

// The longest line the screen editor takes whole, in characters.
constexpr int firmwareLineLength = 0x${line_length};

// The vectors' targets in the 14K BASIC image and in the monitor.
constexpr uint16_t basic14kResetEntry = 0x${basic14k_RESET};
constexpr uint16_t basic14kIrqEntry = 0x${basic14k_IRQ};
constexpr uint16_t basic14kSwiEntry = 0x${basic14k_SWI};
constexpr uint16_t basic14kNmiEntry = 0x${basic14k_NMI};
constexpr uint16_t monitorResetEntry = 0x${monitor_RESET};
constexpr uint16_t monitorIrqEntry = 0x${monitor_IRQ};
constexpr uint16_t monitorSwiEntry = 0x${monitor_SWI};
constexpr uint16_t monitorNmiEntry = 0x${monitor_NMI};
")
file(WRITE ${OUTPUT}.new "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
