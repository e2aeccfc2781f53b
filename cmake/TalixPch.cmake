# Precompiled Qt/STL headers shared by every target (one PCH, reused).
add_library(talix_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp)
target_link_libraries(talix_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(talix_pch PUBLIC
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDateTime>
  <QtCore/QHash> <QtCore/QList> <QtCore/QObject> <QtCore/QPointer>
  <QtWidgets/QWidget> <QtWidgets/QDialog>
  <memory> <vector> <functional> <stdexcept> <optional>)

# Gives a target the shared PCH.
function(talix_use_pch target)
  target_precompile_headers(${target} REUSE_FROM talix_pch)
  target_link_libraries(${target} PRIVATE talix_pch)
endfunction()
