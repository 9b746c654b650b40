# Fails when the rules library LIB refers to anything of Qt Widgets, Gui or PrintSupport: the
# rules stand on QtCore alone. A reference the rules' tests never reach would not show at their
# link; nm lists every one the library holds. Run by ctest: cmake -DNM=... -DLIB=... -P this file.
execute_process(COMMAND "${NM}" -C -u "${LIB}" OUTPUT_VARIABLE undefined ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIB}: ${errors}")
endif()
set(widgets "QWidget|QApplication|QDialog|QLineEdit|QLabel|QComboBox|QAbstractButton|QPrinter|QGuiApplication|QPainter|QFont|QColor|QImage|QPixmap")
string(REGEX MATCHALL "[^\n]*(^|[^A-Za-z0-9_])(${widgets})[^\n]*" found "${undefined}")
if(found)
  list(JOIN found "\n" lines)
  message(FATAL_ERROR "${LIB} refers to Qt Widgets, Gui or PrintSupport:\n${lines}")
endif()
