# The hand pointers as ":/cursors/<name>.png"; made by tools/glyphgen.
qt_add_resources(kor_widgets "cursors"
    PREFIX "/cursors"
    BASE "${CMAKE_CURRENT_LIST_DIR}"
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/PointDD.png ${CMAKE_CURRENT_LIST_DIR}/PointNN.png
        ${CMAKE_CURRENT_LIST_DIR}/PointDD16.png ${CMAKE_CURRENT_LIST_DIR}/PointNN16.png)
