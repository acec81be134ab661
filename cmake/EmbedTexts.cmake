# embed_texts(<target> <output.cpp> <root> <files...>)
#
# Compiles text files into the program as one table of (key, text) pairs, the
# key being the file's path below <root> without its extension
# ("personality/aries"). Writers edit plain text files; the program reads no
# file at run time. Editing a text re-runs the configure step.
function(embed_texts target output root)
  set(body "")
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH rel "${root}" "${file}")
    string(REGEX REPLACE "\\.txt$" "" key "${rel}")
    file(READ "${file}" text)
    string(STRIP "${text}" text)
    string(APPEND body "    {\"${key}\", R\"tavrin_text(${text})tavrin_text\"},\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  file(WRITE "${output}.new"
"// Generated from the text files of content/; edit those, not this file.
#include \"content/embedded_texts.h\"

namespace tavrin::content {

const std::vector<EmbeddedText>& EmbeddedTexts()
{
    static const std::vector<EmbeddedText> texts = {
${body}    };
    return texts;
}

} // namespace tavrin::content
")
  # Copy only on change, so that re-running the configure step does not
  # rebuild the texts.
  configure_file("${output}.new" "${output}" COPYONLY)
  target_sources(${target} PRIVATE "${output}")
endfunction()
