# Installs the packages of package.json unless node_modules already holds exactly those. Also runs as a script.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
set(VZ_FONT_PACKAGES ${root}/node_modules)

file(SHA1 ${root}/package.json wanted)
if(NOT EXISTS ${VZ_FONT_PACKAGES}/.installed-${wanted})
    execute_process(COMMAND npm install --no-package-lock --ignore-scripts --no-audit --no-fund --prefer-offline
                            --loglevel=error
                    WORKING_DIRECTORY ${root} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${VZ_FONT_PACKAGES}/.installed-${wanted})
endif()
