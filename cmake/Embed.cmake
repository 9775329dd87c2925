# Script: writes FOLDER.cpp, which embeds every file of FOLDER and lists them as corvan::embedded::NAME().
# The assembler reads the bytes itself; compiling megabytes of artwork as arrays would take minutes.

file(GLOB names RELATIVE "${FOLDER}" "${FOLDER}/*")
set(index 0)

foreach(name IN LISTS names)
    set(symbol "corvan_${NAME}_${index}")
    file(SIZE "${FOLDER}/${name}" size)
    string(APPEND blobs
        "asm (R\"(.pushsection .rodata\n.balign 16\n${symbol}: .incbin \"${FOLDER}/${name}\"\n.popsection)\");\n"
        "extern \"C\" const unsigned char ${symbol}[];\n\n")
    string(APPEND rows "        { \"${name}\", ${symbol}, ${size} },\n")
    math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${FOLDER}.cpp"
    "#include \"support/EmbeddedFile.h\"\n\n${blobs}"
    "namespace corvan::embedded\n{\nstd::span<const EmbeddedFile> ${NAME}()\n{\n"
    "    static constexpr EmbeddedFile files[] = {\n${rows}    };\n\n    return files;\n}\n}\n")
