#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

The seeds are whole wire texts as the peers send them: picture
notifications, register, login and heartbeat answers, PTS lists, alarms,
plus a few framing corner cases. Run from anywhere; it rewrites the
seed files it owns and leaves others alone.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

PICTURE_FIELDS = [
    ("devid", "34020000001320000001"), ("devChnId", "1"),
    ("chnId", "34020000001310000001"), ("devName", "Checkpoint North Gate"),
    ("devChnName", "Lane 1 entry camera"), ("carNum", "ZA12345"),
    ("carNumType", "2"), ("carNumColor", "1"), ("carSpeed", "63"), ("carType", "1"),
    ("carColor", "4"), ("carLen", "450"), ("carDirect", "1"), ("wayId", "1"),
    ("captureTime", "1766839212000"), ("picGroupStoreID", "0"), ("isNeedStore", "1"),
    ("isStored", "0"), ("captureOrg", "Traffic Police North Division"),
    ("optOrg", "North Division"), ("opteUser", "operator01"), ("optNote", ""),
    ("img0Path", "http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_0.jpg"),
    ("img1Path", "http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_1.jpg"),
    ("img2Path", ""), ("img3Path", ""), ("img4Path", ""), ("img5Path", ""),
    ("imgPlatePath", "http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_p.jpg"),
    ("carLog", "12"), ("iLeft", "1012"), ("iTop", "688"), ("iRight", "1220"), ("iBottom", "744"),
]


def form(pairs):
    return "&".join("%s=%s" % kv for kv in pairs)


def asynch(op, seq=17, unit="UnKnown", session=0, ident=0):
    return "KGM_Asynch:operation=%s&session=%u&sequence=%u&unit=%s&id=%u" % (
        op, session, seq, unit, ident)


def request(op, body, ctype="application/octet-stream", url=None, method="POST", extra=""):
    body = body.encode() if isinstance(body, str) else body
    url = url or "http://:0/%s" % op
    head = "%s %s HTTP/1.1\r\nContent-Length: %d\r\nContent-Type: %s\r\n%s%s\r\n\r\n" % (
        method, url, len(body), ctype, extra, asynch(op))
    return head.encode() + body


def response(op, body, status=200, reason="OK", ctype="text/xml", seq=17):
    body = body.encode() if isinstance(body, str) else body
    head = "HTTP/1.1 %d %s\r\nContent-Length: %d\r\nContent-Type: %s\r\n%s\r\n\r\n" % (
        status, reason, len(body), ctype, asynch(op, seq))
    return head.encode() + body


def xml(elements):
    inner = "".join("<%s>%s</%s>" % (k, v, k) for k, v in elements)
    return '<?xml version="1.0" encoding="UTF-8" ?>\n<body>%s</body>\n' % inner


PTS_LIST = (
    '<?xml version="1.0" encoding="UTF-8"?><PTSLIST>'
    '<pts id="2" name="PTS north" ip="10.1.2.3" serverId="7" type="1" bandWidth="100" '
    'ipy="10.1.2.4" port="9600" coding="utf-8" picPort="8080" picPorty="8081"/>'
    '<pts id="1" name="PTS south" ip="10.1.3.3" serverId="8" type="1" bandWidth="100" '
    'ipy="" port="9600" coding="" picPort="8080" picPorty="0"/>'
    '<other id="5" ip="10.1.4.3" serverId="9" port="9601"/>'
    '</PTSLIST>')

PICTURE = request("funNotifyPtsPictureInfo", form(PICTURE_FIELDS))
REGISTER_ANSWER = response("register", xml([("expires", "30"), ("time", "1766839212"), ("id", "7")]))
LOGIN_ANSWER = response("funLoginPts", xml([("sessionkey", "123456"), ("heartbeat", "30"),
                                            ("useless", "")]))
MESSAGES = {
    "picture": PICTURE,
    "register_answer": REGISTER_ANSWER,
    "register_request": request("register", "type=14&id=7&capability=0&session=0&path=&sn=&"),
    "heartbeat_request": request("heartbeat", "expires=0&capability=0&session=0&count=0"),
    "heartbeat_answer": response("heartbeat", xml([("expires", "30"), ("time", "1766839212"),
                                                   ("useless", "")])),
    "login_request": request("funLoginPts", "username=qrnc&password=kvt"),
    "login_answer": LOGIN_ANSWER,
    "login_refused": response("funLoginPts", xml([("sessionkey", "0"), ("heartbeat", "0"),
                                                  ("useless", "")]), 403, "Forbidden"),
    "eas_heartbeat_request": request("easHeartbeat", "easId=0&sessionkey=123456&expires=20"),
    "eas_heartbeat_answer": response("easHeartbeat", xml([("easId", "0"), ("sessionkey", "123456"),
                                                          ("time", "1766839212"), ("expires", "20")])),
    "pts_list": request("funNotifyPtsList", "size=2&xml=" + PTS_LIST),
    "pts_list_answer": response("funNotifyPtsList", xml([("result", "0")])),
    "picture_answer": response("funNotifyPtsPictureInfo", xml([("result", "0")])),
    "alarm": request("cuDpAlarm", form([
        ("type", "3"), ("status", "1"), ("channelno", "2"), ("alarmLevel", "0"),
        ("alarmTime", "1766839212"), ("devtype", "6"), ("id", "alarm-0001"),
        ("ptsIp", "10.1.2.3"), ("ptsIpy", "10.1.2.4"), ("carNumColor", "0"), ("carColor", "0"),
        ("logo", "0"), ("wayNo", "0"), ("picGroupStoreID", "0"), ("isNeedStore", "1"),
        ("isStored", "0")] + [("img%dPath" % i, "") for i in range(6)] + [
        ("picPort", "8080"), ("picPorty", "8081"), ("message", "ZA12345"),
        ("_szCameraId", ""), ("_szDeviceName", ""), ("_szDeviceChnName", ""),
        ("_szCarNum", ""), ("_nCarType", "0"), ("_nCarSpeed", "0"), ("_nCarLen", "0"),
        ("_nCardirect", "0"), ("_nMaxSpeed", "0"), ("_nMinSpeed", "0"),
        ("_nRtPlate0", "0"), ("_nRtPlate1", "0"), ("_nRtPlate2", "0"), ("_nRtPlate3", "0")])),
    "alarm_answer": response("cuDpAlarm", xml([("useless", "")])),
    "culogin_answer": response("cuLogin", xml([("useless", "")])),
    "unknown_operation": request("noSuchOperation", "a=1&b=2"),
    "no_amp_after_operation": (b"POST http://:0/heartbeat HTTP/1.1\r\nContent-Length: 0\r\n"
                               b"KGM_Asynch:operation=heartbeat\r\n\r\n"),
    "get_request": request("heartbeat", "", method="GET"),
    "large_body": request("cuDpAlarm", "message=" + "x" * 9000),
    "exact_8192": request("cuDpAlarm", "message=" + "y" * (8192 - 8)),
    "short_body": request("funNotifyPtsPictureInfo", form(PICTURE_FIELDS))[:-40],
    "lower_case_headers": (b"POST http://:0/heartbeat HTTP/1.1\r\ncontent-length: 7\r\n"
                           b"content-type: TEXT/XML\r\nX-Unknown: 1\r\nno colon line\r\n"
                           b"kgm_asynch:operation=heartbeat&\r\n" +
                           asynch("heartbeat").encode() + b"\r\n\r\nexpires"),
    "rtsp_response": b"RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession: 1234\r\nContent-Length: 0\r\n\r\n",
    "no_reason": b"HTTP/1.1 200\r\nContent-Length: 0\r\nX-A: b c\r\n" + asynch("register").encode() + b"\r\n\r\n",
    "sip_invite": b"INVITE sip:a@b SIP/2.0\r\nVia: x\r\nContent-Length: 0\r\n\r\n",
    "delete": b"DELETE /x HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
    "bad_method": b"FETCH /x HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
    "blank_first": b"\r\n\r\nPOST / HTTP/1.1\r\n\r\n",
    "web_post": (b"POST http://10.0.0.1/admin/cascade_addOrg.action HTTP/1.1\r\n"
                 b"Content-Length: 13\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n\r\n"
                 b"name=a&code=b"),
}


USELESS_XML = '<?xml version="1.0" encoding="UTF-8" ?>\n<body>\n  <useless></useless>\n</body>\n'
TIME_XML = '<?xml version="1.0" encoding="UTF-8" ?>\n<body>\n  <time>0</time>\n</body>\n'
PTZ_XML = ('<?xml version="1.0" encoding="UTF-8" ?>\n<body>\n  <clientname></clientname>\n'
           '  <level>0</level>\n  <useless></useless>\n</body>\n')
PLAYBACK_XML = ('<?xml version="1.0" encoding="UTF-8" ?>\n<body>\n  <session>7</session>\n'
                '  <prot>2</prot>\n  <url>rtsp://a/b</url>\n  <token>9</token>\n</body>\n')
GRANT_FORM = ("id=dev&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0"
              "&ptzChannel=100001&configRight=0&configChannel=0&alarmRight=0&alarmChannel=1x0"
              "&statusRight=0&videoRight=0&videoChannel=" + "0" * 2047 + "1")
CATALOGUE_SEEDS = {
    # whole texts (mode bit 1 clear)
    "useless_answer": (202, 1, response("cuDpAlarm", USELESS_XML)),
    "time_answer": (39, 1, response("unregister", TIME_XML)),
    "ptz_answer": (65, 1, response("cuPtz", PTZ_XML)),
    "playback_answer": (341, 1, response("issciTimePlayback", PLAYBACK_XML)),
    "session_useless": (348, 0, request("cuStopIscsiPlayback", "session=17&useless=")),
    "useless_pair": (1, 0, request("loginSvr", "useless=")),
    "grant": (67, 0, request("cuDeviceGrant", GRANT_FORM)),
    "picture": (252, 0, PICTURE),
    "register_answer": (38, 1, REGISTER_ANSWER),
    # bodies behind a head of the operation (mode bit 1 set)
    "walk_edges": (202, 2, "a=1&&type=2& status = 3 &Type=4&\x0bid=5&type=-1&channelno=4294967296&"),
    "query_point": (74, 2, "clientid=4&channelno=2&cameraid=cam1&devid=dev9"),
    "id_text": (159, 2, "x=5&id=7"),
    "session_twice": (53, 2, "session=12&session=34"),
    "json_body": (2262, 2 | 1 | (2 << 2), '{"params":{"QueryPointList":[{"Code":300,"Name":"n"}]}}'),
    "key_value": (2228, 2 | (1 << 2), '<?xml version="1.0"?>\n<cfg>\n\t<a>1</a>\n</cfg>\n'),
    "web_post": (365, 2 | (3 << 2), "sessionId=5&domainId=2&orgCode=A1"),
    "long_xml": (202, 3 | (1 << 2), "<body><useless>" + "u" * 8200 + "</useless></body>"),
    "not_xml": (158, 3 | (1 << 2), "<body><day>"),
}


def write(target, name, data):
    d = os.path.join(CORPUS, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def main():
    for name, data in MESSAGES.items():
        write("http_decode", name, data)
        write("message_factory", name, data)
    # Stream: a little-endian u16 seed for the chunk sizes, then a stream of
    # several messages back to back (the target reads its own layout).
    streams = {
        "pictures": PICTURE * 3,
        "mixed": PICTURE + LOGIN_ANSWER + MESSAGES["large_body"] + REGISTER_ANSWER,
        "garbage_then_message": b"GARBAGE\r\n\r\nxx" + PICTURE,
        "short_then_message": MESSAGES["short_body"] + PICTURE,
        "large_split": MESSAGES["large_body"] + MESSAGES["exact_8192"] + PICTURE,
    }
    for name, data in streams.items():
        for seed in (1, 7, 1000):
            write("stream_assembler", "%s_%d" % (name, seed), struct.pack("<H", seed) + data)
    # Form bodies: one selector byte (the operation) then the body.
    form_bodies = [
        (0, form(PICTURE_FIELDS)), (0, "devid=a&carNum=" + "Z" * 40 + "&iLeft=1&iTop=2"),
        (0, "a=1&&b=2"), (0, "=5&type&captureTime=18446744073709551615"),
        (1, "username=qrnc&password=kvt"), (2, "expires=5&easId=7"),
        (3, "type=14&id=7&capability=0&session=0&path=&sn=&proxyPort=8080&"),
        (4, MESSAGES["alarm"].split(b"\r\n\r\n", 1)[1].decode()),
        (5, "expires=0&capability=0&session=0&count=0"),
    ]
    for i, (sel, body) in enumerate(form_bodies):
        write("form_decode", "body_%d" % i, bytes([sel]) + body.encode())
    xml_bodies = [
        (0, xml([("expires", "30"), ("time", "1766839212"), ("id", "7")])),
        (0, xml([("time", "1")])), (1, xml([("sessionkey", "1"), ("heartbeat", "30"), ("useless", "abcd")])),
        (2, xml([("easId", "0"), ("sessionkey", "1"), ("time", ""), ("expires", "20")])),
        (3, xml([("expires", "30"), ("time", "1"), ("useless", "")])),
        (4, xml([("result", "0")])), (5, xml([("useless", "")])), (6, "<body><result>x"),
        (0, "not xml at all"),
    ]
    for i, (sel, body) in enumerate(xml_bodies):
        write("xml_decode", "body_%d" % i, bytes([sel]) + body.encode())
    pts = [
        PTS_LIST,
        '<PTSLIST><pts id="3" ip="10.0.0.1" serverId="12" port="9600"/></PTSLIST>',
        '<PTSLIST><x id="9"/></PTSLIST>',
        '<PTSLIST><pts id="1" name="a&amp;b"/></PTSLIST>',
        '<PTSLIST><pts id="-5" port=" 12x" name="%s"/><pts id="-5"/></PTSLIST>' % ("n" * 300),
        '<a/><PTSLIST/>',
        '',
    ]
    for i, text in enumerate(pts):
        # Selector byte: even feeds the xml text itself, odd the form body.
        write("pts_list", "list_%d" % i, b"\x00" + text.encode())
        write("pts_list", "body_%d" % i, b"\x01" + ("size=2&xml=" + text).encode())
    # Catalogue decoders: the operation id (u16, little endian), a mode byte
    # (bit 0 response, bit 1 wrap the rest as a body, bits 2-3 content
    # type), then the text. Seeded with the shared bodies' golden texts.
    for name, seed in CATALOGUE_SEEDS.items():
        op, mode, text = seed
        text = text.encode() if isinstance(text, str) else text
        write("catalogue_decode", name, struct.pack("<HB", op, mode) + text)


if __name__ == "__main__":
    main()
