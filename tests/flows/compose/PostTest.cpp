/*
 * Builds attachments from temporary files and a Dropbox entry of a chosen size and hands them to a
 * Post. The returned text is empty when the post may go out and an error message otherwise. Both
 * tests tamper with the disk after the attachment is made, so the Post meets a file that has
 * changed since it was picked.
 */
#include "features/workorders/compose/Post.h"
#include "model/Constants.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QFile>

namespace vz::test {
namespace {

class PostedFiles : public AppFixture {
protected:
    Ref<Attachment> localFile(const QString& id)
    {
        const auto attachment = make<Attachment>(fileWith(id + ".txt"_L1, "four"));
        attachment->setId(id);
        return attachment;
    }

    static Ref<Attachment> cloudFile(double size)
    {
        return make<DropboxAttachment>(make<DropboxFileInfo>(u"plan.pdf"_s, size, u"link"_s, u""_s, u""_s));
    }
};

TEST_F(PostedFiles, MayReachTheLimitButNotPassItAndThoseThatAreGoneDoNotCount)
{
    const auto kept = localFile(u"0"_s);
    const auto gone = localFile(u"1"_s);
    ASSERT_TRUE(QFile::remove(gone->fileURL()));
    // The kept file and a cloud file of this size reach the limit exactly, so counting the removed
    // file's four bytes would go over it.
    const double room = Constants::MAX_ATTACHMENT_UPLOAD_SIZE - kept->size();

    Post post;
    EXPECT_TRUE(post.addAttachments({kept, gone, cloudFile(room)}, Post::InternalFiles::All).isEmpty());
    EXPECT_TRUE(post.record()->contains(u"att_0"));
    EXPECT_FALSE(post.record()->contains(u"att_1"));
    EXPECT_TRUE(post.record()->value(u"dropboxAttachments").to<RefList<DropboxFileInfo>>().first()->isInternal());
    EXPECT_EQ(Post().addAttachments({kept, cloudFile(room + 1)}, Post::InternalFiles::All),
              text("air.error.AttachmentsTooLarge"));
}

TEST_F(PostedFiles, StopTheSendWhenOneCannotBeRead)
{
    const auto file = localFile(u"0"_s);
    // A directory in the file's place still exists but can't be read as a file, unlike a missing
    // file, which is skipped.
    ASSERT_TRUE(QFile::remove(file->fileURL()) && QDir().mkdir(file->fileURL()));
    EXPECT_EQ(Post().addAttachments({file}, Post::InternalFiles::None),
              text("air.error.AttachmentUnreadable", {u"0.txt"_s}));
}

} // namespace
} // namespace vz::test
