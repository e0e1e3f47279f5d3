# Gathers each harness's seed corpus from the generated data folder DATA (and the few seeds
# committed under COMMITTED) into OUT/<harness>.
file(REMOVE_RECURSE ${OUT})

function(seed name)
    file(MAKE_DIRECTORY ${OUT}/${name})
    foreach(pattern IN LISTS ARGN)
        file(GLOB found ${DATA}/${pattern})
        if(NOT found)
            message(FATAL_ERROR "no generated file ${DATA}/${pattern} for the ${name} seeds")
        endif()
        file(COPY ${found} DESTINATION ${OUT}/${name})
    endforeach()
    if(EXISTS ${COMMITTED}/${name})
        file(GLOB own ${COMMITTED}/${name}/*)
        file(COPY ${own} DESTINATION ${OUT}/${name})
    endif()
endfunction()

seed(settings)
seed(language language/*.po)
seed(keycodes keycodes/*.qzk)
seed(team_file data/team_ofc.qzt data/team_cnc.qzt)
seed(team_table data/tables/*.qzc)
seed(flags_table images/flags_t.txt)
seed(calendar data/calendars/calendars.bin)
seed(glyph_widths images/ucode_10.txt images/ucode_14.txt)
seed(tactics tactics/preset/*.TAC)
seed(png_palette images/player/hair/801.png images/player/hair/102.png)
seed(pitch_palette images/stadium/generic_30.png images/stadium/generic_31.png)
seed(palette_text images/stadium/palettes/normal_*.pal images/stadium/palettes/snowed_night.pal)
seed(crowd images/stadium/crowd.txt)
# Small JPEG seeds (a generated flag, encoded three ways) are committed: the generated JPEGs are
# whole menu backgrounds, too slow to decode on every input.
seed(image images/jumper.png images/flags/small/idn.png images/player/hair/801.png)
# Small WAV seeds (16-bit, 8-bit and float samples at three rates) are committed: the game's
# own sounds are all Ogg Vorbis.
seed(sound sfx/kick.ogg sfx/bounce.ogg)
seed(music sfx/whistle.ogg)
seed(keeper_mask images/keeper_cd.png)
