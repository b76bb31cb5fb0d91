# Makes a manual page from its source: each ".so PART" line becomes the part (a file named
# relative to the source's folder), and @VERSION@ and @DATE@ the release's version and date.
#   cmake -DIN=man/sxsetup.1.in -DOUT=sxsetup.1 -DVERSION=0.1.0 -DDATE=2026-12-25
#         -P ManualPage.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(folder ${IN} DIRECTORY)
file(READ ${IN} page)
string(REGEX MATCHALL "(^|\n)\\.so [^\n]+" includes "${page}")
foreach(include IN LISTS includes)
  string(STRIP "${include}" line)
  string(SUBSTRING "${line}" 4 -1 part)
  file(READ ${folder}/${part} text)
  string(REPLACE "${line}\n" "${text}" page "${page}")
endforeach()
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@DATE@" "${DATE}" page "${page}")
file(WRITE ${OUT}.new "${page}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
