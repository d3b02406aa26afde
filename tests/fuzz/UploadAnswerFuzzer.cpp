// The server's answer to an inspection's record, as the upload reads it.
#include "FuzzTarget.h"
#include "features/upload/UploadAnswer.h"

namespace vz::fuzz {

std::vector<QByteArray> seeds()
{
    return {"<SUCCESS><inspectionID>42</inspectionID></SUCCESS>",
            "\r\n<?xml version='1.0'?><SUCCESS><inspectionID> 4<![CDATA[2]]>\n</inspectionID></SUCCESS>",
            "<xml_error>Invalid user name or password</xml_error>", "<FAILURE>Permission denied</FAILURE>", "  "};
}

void run(QByteArrayView input)
{
    const UploadAnswer answer = UploadAnswer::of(xmlResponseOf({.status = 200, .body = input.toByteArray()}));
    isValidInspectionID(answer.inspectionID);
}

} // namespace vz::fuzz
