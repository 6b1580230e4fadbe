# Warnings, the compiler cache and the precompiled headers.

if(NOT MSVC)
    # Designated initializers leave members out on purpose.
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A target that exists only for others to reuse its precompiled header.
function(qav_precompiled_header name)
    cmake_parse_arguments(arg "" "" "USES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(CORE_HEADERS <algorithm> <array> <chrono> <functional> <memory> <optional> <span> <variant> <vector>
    <QDir> <QHash> <QObject> <QStringList> <QTimer> <QVariant>)
set(WIDGET_HEADERS ${CORE_HEADERS} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QRadioButton> <QTableView>)
qav_precompiled_header(core_headers USES Qt6::Core HEADERS ${CORE_HEADERS})
qav_precompiled_header(widget_headers USES Qt6::Widgets HEADERS ${WIDGET_HEADERS})
