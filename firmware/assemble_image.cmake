# Assembles one ROM image and checks it; run as a script (cmake -P) by the
# build, from the firmware folder.
#
#   DASM      the assembler
#   NAME      the top source, NAME.asm
#   OUT       output path without extension: OUT.bin, OUT.lst, OUT.sym
#   START     the image's first address (hexadecimal, no prefix)
#   SIZE      its exact size in bytes
#   VECTORS   optional: IRQ;SWI;NMI;RESET addresses (hexadecimal) that the
#             vectors at $FFF8 must hold and where the labels IRQ_ENTRY,
#             SWI_ENTRY, NMI_ENTRY and RESET_ENTRY must be
#   KEYWAIT   optional: ON when the key wait must be at $C9C8-$C9D3
#
# On any failure the outputs are removed, so that the next build tries
# again, and the build stops with the reason.

set(outputs ${OUT}.bin ${OUT}.lst ${OUT}.sym)

function(fail message)
  file(REMOVE ${outputs})
  message(FATAL_ERROR "${NAME}: ${message}")
endfunction()

execute_process(
  COMMAND ${DASM} ${NAME}.asm -f3 -o${OUT}.bin -l${OUT}.lst -s${OUT}.sym -R
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  fail("dasm failed (status ${status}):\n${log}")
endif()
# What PLACE reports: the bytes left before each fixed address.
string(REGEX MATCHALL "free before [^\n]*" free "${log}")
foreach(line ${free})
  message(STATUS "${NAME}: ${line}")
endforeach()

file(SIZE ${OUT}.bin size)
if(NOT size EQUAL SIZE)
  fail("the image has ${size} bytes instead of ${SIZE}")
endif()
file(READ ${OUT}.bin image HEX)
math(EXPR start "0x${START}")

# The bytes at an address, as lower-case hexadecimal.
function(bytes_at address count result)
  math(EXPR offset "(${address} - ${start}) * 2")
  math(EXPR length "${count} * 2")
  string(SUBSTRING "${image}" ${offset} ${length} text)
  set(${result} ${text} PARENT_SCOPE)
endfunction()

# A symbol's value from the symbol table, as lower-case hexadecimal.
file(READ ${OUT}.sym symbols)
function(symbol name result)
  string(REGEX MATCH "\n${name} +([0-9a-f]+)" found "\n${symbols}")
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

if(VECTORS)
  bytes_at(0xFFF8 8 vectors)
  string(REPLACE ";" "" wanted "${VECTORS}")
  string(TOLOWER "${wanted}" wanted)
  if(NOT vectors STREQUAL wanted)
    fail("the vectors at $FFF8 hold ${vectors} instead of ${wanted}")
  endif()
  foreach(entry IRQ SWI NMI RESET)
    list(POP_FRONT VECTORS address)
    string(TOLOWER "${address}" address)
    symbol(${entry}_ENTRY value)
    if(NOT value STREQUAL address)
      fail("${entry}_ENTRY is at '${value}' instead of ${address}")
    endif()
  endforeach()
endif()

if(KEYWAIT)
  # LDAA $8006 / BRA $C9D4 / TST $8007 / BPL $C9CD / BRA $C9C8
  set(wanted b6800620077d80072afb20f4)
  bytes_at(0xC9C8 12 keywait)
  if(NOT keywait STREQUAL wanted)
    fail("the key wait at $C9C8 holds ${keywait} instead of ${wanted}")
  endif()
endif()
