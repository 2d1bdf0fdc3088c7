-- The route lookup database as the maker's service offers it, with one printer.
CREATE DATABASE trelvane_registration;
USE trelvane_registration;
CREATE TABLE routes (uid VARCHAR(64) PRIMARY KEY, vps_ip VARCHAR(64), upnp_ip VARCHAR(64),
                     ftp INT, rpc INT, stream INT, file INT);
INSERT INTO routes VALUES ('K-1', '10.0.0.1', '80.1.2.3\n', 21, 51235, 8080, 51234);
CREATE USER 'trelvane_remote'@'127.0.0.1' IDENTIFIED BY 'hRTB)zqLMX!{';
GRANT SELECT, EXECUTE ON trelvane_registration.* TO 'trelvane_remote'@'127.0.0.1';
