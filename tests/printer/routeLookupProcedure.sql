USE trelvane_registration;
DROP PROCEDURE IF EXISTS vps_upnp;
DELIMITER //
CREATE PROCEDURE vps_upnp(IN sUid VARCHAR(255), OUT sVps_Ip VARCHAR(64), OUT sUpnp_Ip VARCHAR(64),
                          OUT iFtp_port INT, OUT iRpc_port INT, OUT iStream_port INT, OUT iFile_port INT,
                          OUT bOk BOOLEAN)
BEGIN
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET bOk = FALSE;
  SET bOk = FALSE;
  SELECT vps_ip, upnp_ip, ftp, rpc, stream, file, TRUE
    INTO sVps_Ip, sUpnp_Ip, iFtp_port, iRpc_port, iStream_port, iFile_port, bOk
    FROM routes WHERE uid = sUid;
END//
DELIMITER ;
