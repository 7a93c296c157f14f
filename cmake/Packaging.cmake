# `make package`: a .deb whose dependencies are Debian's runtime packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME distancia-tiempo)
set(CPACK_PACKAGE_VENDOR "M.U.(r)")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Ejercicios de gráficas distancia/tiempo del movimiento rectilíneo uniforme")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo M.U.(r) <distancia-tiempo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt libraries come from the binary's own links; the platform plug-ins and the font
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
