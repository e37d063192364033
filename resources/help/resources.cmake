# The help window's texts, one JSON object from label number to text; the quotes keep
# trailing blanks safe from editors.
qt_add_resources(kor_widgets "help" PREFIX "/help" BASE "${CMAKE_CURRENT_LIST_DIR}"
    FILES "${CMAKE_CURRENT_LIST_DIR}/form6.json")
