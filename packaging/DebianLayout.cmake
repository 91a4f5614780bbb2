# Run by cpack on the staged files: what Debian's policy asks beyond a plain installation.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
set(usr ${stage}/usr)
file(RENAME ${usr}/bin ${usr}/games)

set(changelog ${usr}/share/doc/kickvolt/changelog)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/changelog ${changelog})
file(GLOB manuals ${usr}/share/man/man6/*)
file(CHMOD ${changelog} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND gzip -9n ${changelog} ${manuals} COMMAND_ERROR_IS_FATAL ANY)

# CPack's own search for dependencies examines each of the thousand assets, which takes far longer than the rest.
# dpkg-shlibdeps expects the two folders of a Debian build around it, but empty ones will do.
file(WRITE ${stage}/debian/control "")
file(MAKE_DIRECTORY ${stage}/DEBIAN)
file(GLOB programs ${usr}/games/*)
execute_process(COMMAND dpkg-shlibdeps -O ${programs} WORKING_DIRECTORY ${stage}
                OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "shlibs:Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${found}")
file(REMOVE_RECURSE ${stage}/debian ${stage}/DEBIAN)
