# Packs SXSETUP.EXE as DOS users get software: a ZIP with APPINFO/SXSETUP.LSM (the package's
# description), BIN/SXSETUP.EXE, DOC/SXSETUP/SXSETUP.TXT (the DOS manual as plain text in
# code page 437 with CR LF line ends) and DOC/SXSETUP/LICENSE.TXT (the licence, CR LF). Every
# file carries the date of the newest changelog entry, so that the same sources give the same
# ZIP.
#   cmake -DEXE=SXSETUP.EXE -DMANUAL=sxsetup-dos.1 -DLICENSE=LICENSE -DCHANGELOG=debian/changelog
#         -DVERSION=0.1.0 -DSTAGE=folder -DOUT=SXSETUP.ZIP -P DosPackage.cmake
# The tools are looked for at each packing, so that one installed since configuring is found.
foreach(tool mandoc iconv zip)
  find_program(${tool}_program ${tool} NO_CACHE)
  if(NOT ${tool}_program)
    message(FATAL_ERROR "The DOS package needs zip, mandoc and iconv (scripts/install-deps.sh)")
  endif()
endforeach()

file(STRINGS ${CHANGELOG} trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changed "${trailer}")
execute_process(COMMAND date -u -d "${changed}" +%Y-%m-%d OUTPUT_VARIABLE day
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d "${changed}" +%Y%m%d%H%M.%S OUTPUT_VARIABLE stamp
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/APPINFO ${STAGE}/BIN ${STAGE}/DOC/SXSETUP)
file(COPY_FILE ${EXE} ${STAGE}/BIN/SXSETUP.EXE)

set(lsm_fields
    "Begin3"
    "Title:          SXSetup"
    "Version:        ${VERSION}"
    "Entered-date:   ${day}"
    "Description:    Configuration utility for the Sentinex keyboard locker"
    "Summary:        Asks for its settings and writes the changed ones into SENTINEX.COM"
    "Keywords:       sentinex, keyboard, locker, configuration, setup"
    "Author:         The SXSetup developers"
    "Maintained-by:  SXSetup Maintainers <maintainers@sxsetup.example.org>"
    "Platforms:      DOS, FreeDOS"
    "Copying-policy: MIT"
    "End")
list(JOIN lsm_fields "\r\n" lsm)
file(WRITE ${STAGE}/APPINFO/SXSETUP.LSM "${lsm}\r\n")

# mandoc's bold and underline are overstruck characters: only the characters stay.
execute_process(
  COMMAND ${mandoc_program} -T utf8 -O width=78 ${MANUAL}
  COMMAND sed -e "s/.\\x08//g" -e "s/$/\\r/"
  COMMAND ${iconv_program} -f UTF-8 -t CP437//TRANSLIT
  OUTPUT_FILE ${STAGE}/DOC/SXSETUP/SXSETUP.TXT
  RESULTS_VARIABLE results)
if(NOT results MATCHES "^0;0;0$")
  message(FATAL_ERROR "The manual could not be made plain text in code page 437: ${results}")
endif()

file(READ ${LICENSE} licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${STAGE}/DOC/SXSETUP/LICENSE.TXT "${licence}")

# The same modes whatever the umask: the ZIP records them.
set(members APPINFO/SXSETUP.LSM BIN/SXSETUP.EXE DOC/SXSETUP/LICENSE.TXT DOC/SXSETUP/SXSETUP.TXT)
list(TRANSFORM members PREPEND ${STAGE}/ OUTPUT_VARIABLE staged)
file(CHMOD ${staged} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND touch -t ${stamp} ${members} APPINFO BIN DOC DOC/SXSETUP
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip_program} -X -q -D ${OUT} ${members}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
